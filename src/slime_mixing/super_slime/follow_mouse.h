#pragma once

#include "engine/engine.h"

namespace gloop {

// A mixer that trails after the finger, wherever it is. Every press earns points, and every release
// starts the coin clip, which sends MixingStop's "Theeepa1".
class FollowMouse : public Component {
 public:
  float moveSpeed = 0.1f;  // the share of the way to the finger that it goes in a frame
  Vec3 mousePosition;
  int score = 0;
  int ballValue = 0;  // the points for a press
  bool A = false;     // this press has had its points
  Object Score;       // the label
  Object Coins;
  Object Coinsound, SlimeSound;

  void on_start() override;
  void on_frame() override;

 private:
  void mix();
  void rest();
  void show_score() const { Score.label().text = ":" + std::to_string(score); }
};

}  // namespace gloop
