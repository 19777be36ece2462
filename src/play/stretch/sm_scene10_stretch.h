#pragma once

#include "engine/engine.h"

namespace gloop {

// The stretch scene's end panel, reset and exits. With a hand slime, the ways out lead back to the
// hand-slime chooser instead of the activity hub.
class SMScene10Stretch : public Component {
 public:
  static constexpr Vec3 kResetButtonAway{0, -13};

  SMScene10Stretch();

  void BtnCall();  // brings in the end panel
  void ResetItems();
  void handEnab();
  void Next11();
  void R();  // replay
  void Home();
  void H() { Home(); }
  void Back() { load_scene("SlimeSelection"); }
  void NextActivity() { load_scene("SMScene11stick"); }
  void RE();  // rate

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
