#pragma once

#include "engine/engine.h"

namespace gloop {

// Makes the stretch feel like slime: the rope stays in both fists, thins as it grows and quivers,
// and every pull fills the bar a little. A full bar earns praise and sends "BtnCall" to its object.
class SlimeRope : public Component {
 public:
  static constexpr float kHalfLength = 3.75f;  // of a half's picture

  Object left_hand, right_hand;
  Object left_half, right_half;
  Object bar;    // the picture that fills
  Object hints;  // gone after the first pull

  void on_start() override { span_ = span(); }
  void on_frame() override;

 private:
  float span() const { return right_hand.position().x - left_hand.position().x; }
  void reach(const Object& half, const Object& hand) const;
  void reward(float pull);

  float span_ = 0;  // between the hands, in the last frame
  float thickness_ = 1;
  float swelling_ = 0;  // the change of the thickness in a frame
};

}  // namespace gloop
