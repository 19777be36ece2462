#include "kit/slime_rope.h"

#include "shell/zembra.h"

namespace gloop {
namespace {

// About three wide pulls with both hands, in world units.
constexpr float kPullToFinish = 13;
// The span at which the rope is as thick as it is drawn.
constexpr float kDrawnSpan = 3.4f;
constexpr float kThickest = 1.05f;
// The thickness follows on a spring, frame by frame.
constexpr float kStiffness = 0.07f;
constexpr float kDamping = 0.88f;

}  // namespace

void SlimeRope::on_frame() {
  const float pull = span() - span_;
  span_ = span();
  if (pull > 0 && !input().touches().empty()) reward(pull);

  const float wanted = std::min(kThickest, std::pow(kDrawnSpan / span_, 0.75f));
  swelling_ = (swelling_ + (wanted - thickness_) * kStiffness) * kDamping;
  thickness_ += swelling_;
  reach(left_half, left_hand);
  reach(right_half, right_hand);
}

// A half's own scale is the measure of the stretch, and passes through zero on a reset. Only the
// picture is posed, so that it ends in the fist whatever that scale is. The fist is drawn where the
// hand's fingers are, which may lag behind the hand itself.
void SlimeRope::reach(const Object& half, const Object& hand) const {
  const Vec3 scale = half.scale();
  if (scale.x == 0 || scale.y == 0) return;
  const float length = hand.child("fingers").position().x / kHalfLength * 1.05f;
  half.sprite().pose.scale = {length / scale.x, thickness_ / scale.y};
}

void SlimeRope::reward(float pull) {
  hints.deactivate();
  float& fill = bar.sprite().fill;
  if (fill == 1) return;
  fill = std::min(1.0f, fill + pull / kPullToFinish);
  if (fill < 1) return;
  zembra::particles_1();
  zembra::fantastic();
  object().send("BtnCall");
}

}  // namespace gloop
