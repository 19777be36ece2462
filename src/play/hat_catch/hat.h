#pragma once

// The hat, and what happens to the things that fall into it.

#include "engine/engine.h"

namespace gloop {

// How far to the right the object can go with all of its picture in the camera's view.
float furthest_x_in_view(const Object& cam, const Object& object);

// Keeps the hat under the pointer.
class HT_HatController : public Component {
 public:
  Object cam;  // the main camera, unless set

  void ToggleControl(bool toggle) { canControl = toggle; }

  void on_start() override;
  void on_physics_step() override;

 private:
  float maxWidth = 0;  // how far it goes to each side
  bool canControl = false;
};

// Counts what enters its trigger: a sweet wins `ballValue`, and a bomb loses as much.
class HT_Score : public Component {
 public:
  int ballValue = 1;
  Object Score;  // the label

  void UpdateScore() const;

  void on_start() override;
  void on_trigger_enter(Object other) override;

 private:
  int score = 0;
};

// Removes what enters its trigger: with a sound on the hat, and silently anywhere else.
class HT_DestroyOnContact : public Component {
 public:
  Object BatSound;  // for a bomb
  Object CanSound;  // for a sweet

  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
