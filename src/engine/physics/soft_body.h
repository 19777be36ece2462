#pragma once

#include <functional>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/physics/flat_shape.h"
#include "engine/physics/outline.h"

namespace gloop {

class Jelly;

// A picture made of jelly. It falls, squashes on 2D colliders, wobbles, enters 2D triggers, and can
// be grabbed and thrown:
//
//   spawn("Jelly").at({0, 2}).with<SoftBody>(art("star"), star_outline(1.2f, 0.7f), 5);
//
// Its object follows its middle and its turn, so children ride on it; writing the object's position
// puts it there at rest. Its size is fixed by the object's scale when it begins to move. Whatever
// it should rest on or bump into must be at least a fifth as wide as itself.
class SoftBody : public Drawable, public FlatShape {
 public:
  // `edge` follows the picture's edge, in the picture's units.
  SoftBody(Sprite shown, Outline edge, int sorting_order = 0);

  Sprite picture;
  float firmness = 1;  // from 0.5, sloppy, to 2, rubbery
  float gravity_scale = 1;
  bool rights_itself = true;  // tends to come to rest with its face up
  bool grabbable = true;
  // A child that is squashed and stretched with the body; its scale is overwritten.
  Object face;
  // Called when it hits something hard enough to be heard, with the speed (2.5 to 14) of the blow.
  std::function<void(Object jelly, float speed)> on_landing;

  bool held() const;
  Vec2 velocity() const;
  void add_velocity(Vec2 change);
  const Outline& outline() const { return outline_; }
  // Where its point masses show now, in the world and counter-clockwise.
  std::vector<Vec2> ring() const;

  const Object& owner() const override { return object(); }
  bool contains(Vec2 point) const override;
  Rect bounds() const override;
  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  bool takes_presses() const override { return grabbable; }
  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  Vec2 pointer_in_plane() const;

  Outline outline_;
  Jelly* jelly_ = nullptr;  // only while running(); a copy gets its own when it begins to run
};

}  // namespace gloop
