#pragma once

#include "engine/engine.h"

namespace gloop {

// A simpler flyer than BirdControl, pushed up by a force at each press. No scene has one at
// present.
class Bird : public Component {
 public:
  float upForce = 0;
  bool isDead = false;
  std::vector<Sprite> FlappSprites;  // one flap

  void on_frame() override;
  void on_collision(const Collision& collision) override;

 private:
  Sequence show_flap();
};

// Takes the clip event "StopObject", and does nothing with it.
class SetAnimationBoolFalse : public Component {
 public:
  SetAnimationBoolFalse() { handle("StopObject", &SetAnimationBoolFalse::StopObject); }

  void StopObject() {}
};

}  // namespace gloop
