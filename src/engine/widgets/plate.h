#pragma once

#include "engine/draw/drawable.h"

namespace gloop {

// A rounded rectangle of plain colour, of any size: a veil, a caret, the back of a field.
class Plate : public Drawable {
 public:
  Plate(Rect local, Color fill, int sorting_order = 0, float corner_radius = 0)
      : area(local), radius(corner_radius) {
    color = fill;
    order = sorting_order;
  }

  Rect area;
  float radius;

  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;
};

}  // namespace gloop
