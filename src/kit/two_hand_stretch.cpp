#include "kit/two_hand_stretch.h"

#include "kit/hints.h"
#include "kit/stirring.h"
#include "shared/drag_bounds1.h"

namespace gloop {
namespace {

constexpr Folder art{"play/stretch"};

constexpr float kRopeY = 0.1f;
// The hands' parent is scaled so that they rest where the halves, at half length, end.
constexpr float kGripScale = 0.7f;

enum Order { kGauge = order::kTable, kNeedle, kArm = 0, kRope, kLump, kFingers };

// Keeps a hand whole in view however far its finger pulls. The hand itself (its pivot, its
// collider) stays under the finger; only its drawing gives way: past kEasesFrom the fist follows
// the finger ever more slowly, as if the slime pulled back, and the arm grows steeper as the fist
// goes out, so that it rises from below rather than from beyond the side.
class HandReach : public Component {
 public:
  void on_frame() override {
    // In the units of the stretch's owner, which are the hand's own: from the middle outward.
    constexpr float kRest = kRightHandRest.x * kGripScale;
    constexpr float kEasesFrom = 2.6f;
    constexpr float kGive = 0.3f;  // how far the fist goes for each unit of the finger's
    constexpr float kFarthestFist = kEasesFrom + (kView.right - kEasesFrom) * kGive;
    constexpr float kSteepest = 0.42f;  // the arm's width at the farthest, of its own
    const float out = std::abs(object().local_position().x) * kGripScale;
    const float fist = out <= kEasesFrom ? out : kEasesFrom + (out - kEasesFrom) * kGive;
    // The right hand is mirrored, so on both hands +x points inward.
    const float inset = out - fist;
    for (const Object& part : object().children()) {
      part.set_local_position({inset, part.local_position().y, part.local_position().z});
    }
    const float steep = std::clamp((fist - kRest) / (kFarthestFist - kRest), 0.0f, 1.0f);
    Pose& arm = object().sprite().pose;
    arm.offset.x = inset;
    arm.scale.x = blend(1.0f, kSteepest, steep);
  }
};

// `side` is -1 for the left hand and 1 for the right, which is its mirror image.
Prop add_hand(const Prop& grip, std::string name, float side, Sprite lump) {
  const Prop hand = grip.spawn(std::move(name))
                        .at({kRightHandRest.x * side, kRightHandRest.y})
                        .scaled(-side / kGripScale, 1 / kGripScale)
                        .picture(art("arm"), kArm);
  // A hand follows only while the finger is on it, so the box is wide enough for the quickest pull.
  hand.box({4, 4.4f}, {-0.8f, -0.6f}).off<BoxCollider>().with<Touchable>();
  hand.spawn("fingers").picture(art("fingers"), kFingers);
  hand.spawn("lump").picture(lump, kLump).with<Wobble>();
  hand.spawn("rind").picture(art("rind"), kFingers).inactive();
  return hand.with<HandReach>();
}

void add_stretch_drag(const Prop& owner, const Prop& left_hand) {
  DragBounds1& drag = left_hand.add<DragBounds1>();
  drag.BoundonY = true;
  drag.BoundOn = {0, kRopeY};
  drag.isOnDownSoundPlay = true;
  drag.mouseDownItemSound = sfx("stretch");
  drag.p1 = owner.spawn("Middle").at({0, kRopeY});
  drag.p2 = owner.spawn("LeftReach").at({-SlimeRope::kHalfLength, kRopeY});
  drag.p3 = owner.spawn("RightReach").at({SlimeRope::kHalfLength, kRopeY});
}

// One pull does not fill the bar. A child who stops is shown to pull on, or, once both hands are
// far out, to push one back for the next pull.
void guide_pulls(const SlimeRope& rope) {
  constexpr float kFarOut = 3.2f;
  const auto unfinished = [bar = rope.bar] { return bar.sprite().fill < 1; };
  for (const Prop hand : {rope.left_hand, rope.right_hand}) {
    guide(hand, Gesture::drag_to({std::copysign(4.2f, hand.position().x), kRopeY}),
          [=] { return unfinished() && std::abs(hand.position().x) < kFarOut; });
  }
  guide(rope.right_hand, Gesture::drag_to({0.8f, kRopeY}), unfinished);
}

}  // namespace

SlimeRope& add_two_hand_stretch(const Prop& owner, Sprite lump) {
  const Prop gauge =
      owner.spawn("Gauge").at({0, -2.55f}).scaled(0.9f).picture(art("gauge"), kGauge);
  gauge.spawn("Needle").turned(90).picture(art("needle"), kNeedle);

  SlimeRope& rope = owner.add<SlimeRope>();
  const Prop grip = owner.spawn("Hands").at({0, kRopeY + kGripScale}).scaled(kGripScale);
  rope.left_hand = add_hand(grip, "HandL1", -1, lump);
  rope.right_hand = add_hand(grip, "HandR2", 1, lump);
  add_stretch_drag(owner, rope.left_hand);

  rope.left_half = owner.spawn("MBMix3").at({0, kRopeY}).scaled(0.5f).picture({}, kRope);
  rope.right_half = owner.spawn("MBMix1").at({0, kRopeY}).scaled(0.5f).picture({}, kRope);
  rope.bar = empty_bar("Bar", {0, 2.7f}).under(owner).child("fill");
  rope.bar.set_name("InnerBar");
  rope.hints = owner.spawn("Hints");
  for (const float side : {-1.0f, 1.0f}) {
    hint_hand("Hint", {1.8f * side, kRopeY}, Gesture::drag_to({3.8f * side, kRopeY}))
        .under(rope.hints);
  }
  guide_pulls(rope);
  return rope;
}

}  // namespace gloop
