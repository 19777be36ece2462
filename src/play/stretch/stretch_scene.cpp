// The stretch: two hands pull the slime apart in a circus ring.

#include "kit/kit.h"
#include "kit/slime_play.h"
#include "play/stretch/slime_rope.h"
#include "play/stretch/sm_scene10_stretch.h"
#include "play/stretch/stretch_script.h"
#include "shared/drag_bounds1.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr Folder art{"play/stretch"};

constexpr float kRopeY = 0.1f;
// The hands' parent is scaled so that they rest where the halves, at half length, end.
constexpr float kGripScale = 0.7f;

// Two stacks: the needle lies over its gauge on the table, and the count starts again at 0 for the
// hands, where the rope covers the arms, the lumps cover the rope and the fingers close over both.
enum Order { kGauge = order::kTable, kNeedle, kArm = 0, kRope, kLump, kFingers };

// `side` is -1 for the left hand and 1 for the right, which is its mirror image.
Prop add_hand(const Prop& grip, std::string name, float side, Sprite lump) {
  const Vec3 rest = SMScene10Stretch::kRightHandRest;
  // Dividing by kGripScale cancels the parent's scale, so the hand appears at its full size: 1 /
  // 0.7 is about 1.43, and 1.43 times 0.7 is 1. The minus sign turns the right hand over and
  // leaves the left as drawn.
  const Prop hand = grip.spawn(std::move(name))
                        .at({rest.x * side, rest.y})
                        .scaled(-side / kGripScale, 1 / kGripScale)
                        .picture(art("arm"), kArm);
  // A hand follows only while the finger is on it, so the box is wide enough for the quickest pull.
  hand.box({4, 4.4f}, {-0.8f, -0.6f}).off<BoxCollider>().with<Touchable>();
  hand.spawn("fingers").picture(art("fingers"), kFingers);
  hand.spawn("lump").picture(lump, kLump).with<Wobble>();
  // Inactive at first; dress_slime() hands both rinds over as WatermelonParts.
  hand.spawn("rind").picture(art("rind"), kFingers).inactive();
  return hand;
}

void add_stretch_drag(const Prop& left_hand) {
  DragBounds1& drag = left_hand.add<DragBounds1>();
  drag.BoundonY = true;
  drag.BoundOn = {0, kRopeY};
  drag.isOnDownSoundPlay = true;
  drag.mouseDownItemSound = sfx("stretch");
  // The three marks lie at the height of the rope, as BoundOn does, with the reaches one half
  // length either side of the middle.
  drag.p1 = spawn("Middle").at({0, kRopeY});
  drag.p2 = spawn("LeftReach").at({-SlimeRope::kHalfLength, kRopeY});
  drag.p3 = spawn("RightReach").at({SlimeRope::kHalfLength, kRopeY});
}

void dress_slime(const Prop& left, const Prop& right) {
  StretchScript& looks = add_controller<StretchScript>();
  looks.Left = for_every_colour(made_slime(art, "half_right"));
  looks.Right = for_every_colour(made_slime(art, "half_left"));
  looks.MoreSlimeRight = art.variants("half_right", kHandSlimeLooks);
  looks.MoreSlimeLeft = art.variants("half_left", kHandSlimeLooks);
  looks.WatermelonParts = {left.child("rind"), right.child("rind")};
}

void add_hand_toggle(const Prop& left, const Prop& right) {
  const Prop button =
      spawn("HandBtn").at({4.2f, 2.6f, -2}).picture(art("hands_shown"), order::kButton);
  make_button(button, cue(zembra::click), "Go");
  HanddisableScript& toggle = button.add<HanddisableScript>();
  toggle.Hands = {left, right};
  toggle.Handicon = {art("hands_shown"), art("hands_hidden")};
  toggle.A = 1;  // the hands show already, so the first press is to hide them
}

// The panels stand where the places that BtnCall gives their buttons come into view.
void add_end_panel(const Object& controller) {
  constexpr float kSpacing = 1.3f;
  // Cancels the middle of the button places, (-4 - 1) / 2 = -2.5, so the row is centred on the
  // stage.
  const Prop row = spawn("EndPanel").at({2.5f * kSpacing, 2.6f, -2}).scaled(kSpacing);
  const auto add = [&](const char* name, float x, const char* picture, const char* message) {
    const Sprite sprite = kKit(picture);
    // For a picture 2.3 wide this gives about 0.385, which the row's 1.3 turns into 0.5, and so
    // into a width of 1.15.
    const float fit = 1.15f / kSpacing / sprite.bounds().width();
    // Waits at height 2.6 + 2 * 1.3 = 5.2 until BtnCall() brings it down to 2.6 - 0.6 * 1.3 =
    // 1.82.
    const Prop button = row.spawn(name).at({x, 2}).scaled(fit).picture(sprite, order::kButton);
    return make_button(button, controller, message);
  };
  add("Back", -4, "replay", "R");
  add("Home", -3, "home_large", "Home");
  const Prop rate = add("Rate", -2, "star", "RE");
  // Still found and moved by BtnCall(), so the button stays and loses just its picture and its
  // collider.
  if (settings().store_prefix.empty()) rate.off<SpriteRenderer, BoxCollider>();
  add("Forward", -1, "next", "Next11").clip(pulse());

  const Prop corner = spawn("ResetPanel").at({9.2f, 4.5f, -2});
  const Prop reset = corner.spawn("RestBtn").at(SMScene10Stretch::kResetButtonAway);
  make_button(reset.picture(art("squeeze"), order::kButton), controller, "ResetItems");
  reset.get<TouchButton>().buttonPressedSound = sfx("boing");
}

}  // namespace

void build_stretch() {
  set_stage(art("circus"));
  const Prop controller = add_controller<SMScene10Stretch>().object();
  // add_hand() leaves the box colliders off, and this event turns them on.
  controller.clip(Clip(0.3f).event(0.3f, "handEnab"));

  const Prop gauge = spawn("Gauge").at({0, -2.55f}).scaled(0.9f).picture(art("gauge"), kGauge);
  gauge.spawn("Needle").turned(90).picture(art("needle"), kNeedle);

  const Sprite lump = game().HandActivityBool
                          ? art("lump", kHandSlimeLooks.at(game().HandActivityNumber))
                          : made_slime(art, "lump");
  // The parent is raised by its own scale, so that a local height of -1 falls on the rope: 0.8 -
  // 0.7 = 0.1.
  const Prop grip = spawn("Hands").at({0, kRopeY + kGripScale}).scaled(kGripScale);
  const Prop left = add_hand(grip, "HandL1", -1, lump);
  const Prop right = add_hand(grip, "HandR2", 1, lump);
  add_stretch_drag(left);
  dress_slime(left, right);
  add_hand_toggle(left, right);
  add_end_panel(controller);

  SlimeRope& rope = controller.add<SlimeRope>();
  rope.left_hand = left;
  rope.right_hand = right;
  // ResetItems() finds the halves by these names and returns them to this scale of 0.5.
  rope.left_half = spawn("MBMix3").at({0, kRopeY}).scaled(0.5f).picture({}, kRope);
  rope.right_half = spawn("MBMix1").at({0, kRopeY}).scaled(0.5f).picture({}, kRope);
  rope.bar = empty_bar("Bar", {0, 2.7f}).child("fill");
  // ResetItems() empties the bar by this name.
  rope.bar.set_name("InnerBar");
  rope.hints = spawn("Hints");
  for (const float side : {-1.0f, 1.0f}) {
    hint_hand("Hint", {1.8f * side, kRopeY}, Gesture::drag_to({3.8f * side, kRopeY}))
        .under(rope.hints);
  }
}

}  // namespace gloop
