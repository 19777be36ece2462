#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace gloop {

struct Vertex {
  Vec3 position;  // in the world, or in the view for an object on a canvas
  Vec2 uv;        // 0 to 1 across the picture, v from the top
  Color color;
  Vec2 slope;  // of a lit mesh: the x and y of its normal, as the camera sees it
};

// Takes what a Drawable draws. Sorting, camera, masks, clipping and effects are its business.
class Painter {
 public:
  virtual ~Painter() = default;
  // Without a picture the triangles are plain colour.
  virtual void triangles(Sprite picture, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices) = 0;
  // The part `uv` of the picture (top and bottom are v) on the rectangle `local`.
  void quad(Sprite picture, const Placement& placement, Rect local, Color color,
            Rect uv = {0, 1, 1, 0});
};

enum class Masking { Everywhere, InsideMasks, OutsideMasks };

// Anything that is drawn: by `order`, then from far to near, then in hierarchy order. What is on a
// canvas is drawn over the world.
class Drawable : public Component {
 public:
  int order = 0;
  Color color;
  Masking masking = Masking::Everywhere;

  virtual void draw(Painter& painter) const = 0;
  // Where something visible is drawn now, around the object's pivot; nothing if nothing shows.
  virtual std::optional<Rect> visible_area() const { return std::nullopt; }
};

// Makes its object and all below it part of the view instead of the world: placed in view units
// whatever the camera does, drawn over the world and hit by rays before it.
class Canvas : public Component {
 public:
  void on_create() override;
};

}  // namespace gloop
