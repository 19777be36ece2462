#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace gloop {

// A stroke of plain colour through points of the world, with round ends and joints.
class LineRenderer : public Drawable {
 public:
  explicit LineRenderer(float line_width = 0.1f, int sorting_order = 0) : width(line_width) {
    order = sorting_order;
  }

  std::vector<Vec3> points;
  float width;

  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;
};

}  // namespace gloop
