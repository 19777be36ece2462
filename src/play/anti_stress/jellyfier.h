#pragma once

#include "engine/engine.h"
#include "play/anti_stress/jelly_vertex.h"

namespace gloop {

// Makes the object's mesh a jelly, which dents where it is pressed and wobbles back.
class Jellyfier : public Touchable {
 public:
  float bounceSpeed = 60;     // the springs' constant
  float stiffness = 4;        // their damping, a second
  bool controllable = false;  // it can be dragged, and is dented where it collides

  // For one frame, at a point of the world.
  void ApplyPressureToPoint(Vec3 point, JellyPress press);

  void on_start() override;
  void on_frame() override;
  void on_collision(const Collision& collision) override;

 private:
  std::vector<JellyVertex> jellyVertices;
};

}  // namespace gloop
