#pragma once

#include "engine/engine.h"

namespace gloop {

// The flying pony: it jumps at each press, scores in the gaps, and tumbles when it bumps.
class BirdControl : public Component {
 public:
  BirdControl() { handle("GameOver", &BirdControl::GameOver); }

  int rotateRate = 10;  // degrees of tilt for each unit a second of vertical speed
  float upSpeed = 10;   // the vertical speed that a jump gives
  Object scoreMgr;
  Sound jumpUp;
  Sound hit;
  Sound score;
  bool inGame = false;

  void JumpUp();
  void GameOver() { dead = true; }

  void on_start() override { run(bob()); }
  void on_frame() override;
  void on_trigger_enter(Object other) override;

 private:
  Sequence bob();
  void flap();
  void tilt() const;
  void crash() const;

  bool dead = false;
  bool landed = false;
  int a = 0;  // flaps so far
};

}  // namespace gloop
