// The bubble: two pumps blow the slime up on a garden table.

#include "kit/kit.h"
#include "kit/slime_play.h"
#include "shared/end_button.h"
#include "shared/mixing_stop.h"
#include "slime_mixing/bubble/bubble_script.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/bubble"};

constexpr Vec2 kPlate{0, -1.8f};
// The pumps mirror each other, as the finger that Shift adds mirrors the mouse.
constexpr Vec2 kRightPump{3.4f, -1.2f};
// The bubble bursts just as the bar is full.
constexpr float kBlowTime = kRealFrameTime / BubbleScript::kFillPerFrame;

enum Order { kHoses = 0, kBase, kBubble, kPump };

Prop add_pump(const Prop& rig, float side, const char* colour, const char* press_message,
              const Object& controller) {
  const Prop pump = rig.spawn(side < 0 ? "LeftPump" : "RightPump")
                        .at({kRightPump.x * side, kRightPump.y})
                        .picture(art("pump", colour), kPump)
                        .box({2.4f, 2.8f});
  TouchButton& button = pump.add<TouchButton>(controller, "Btn");
  button.TouchDown = press_message;
  button.targetScale = 0.88f;
  button.pressedWaitTime = 0;
  return pump;
}

// The bubble grows in four breaths, and trembles more and more.
Clip blowing_clip(const Object& bubble) {
  const auto at = [](float share, float value) { return Key{share * kBlowTime, value}; };
  return Clip(kBlowTime)
      .event(kBlowTime, "StopBubble")
      .on(bubble)
      .track(Channel::Alpha, {at(0, 0), at(0.03f, 1), at(1, 1)})
      .track(Channel::ScaleX, {at(0, 0.4f), at(0.2f, 0.62f), at(0.25f, 0.6f), at(0.45f, 0.8f),
                               at(0.5f, 0.78f), at(0.7f, 0.96f), at(0.75f, 0.94f), at(1, 1.12f)})
      .track(Channel::ScaleY, {at(0, 0.05f), at(0.2f, 0.42f), at(0.25f, 0.38f), at(0.45f, 0.68f),
                               at(0.5f, 0.63f), at(0.7f, 0.9f), at(0.75f, 0.85f), at(1, 1.08f)})
      .swing(Channel::PoseAngle, -1.5f, 1.5f, 7);
}

ParticleStyle splatter() {
  return {.pictures = {made_slime(kKit, "slime_drop")},
          .burst = 46,
          .life = {0.9f, 1.5f},
          .speed = {2, 6},
          .area = {2.6f, 2.6f},
          .gravity = 7,
          .size = {0.5f, 1.5f}};
}

}  // namespace

void build_bubble() {
  set_stage(art("garden"));
  BubbleScript& blowing = add_controller<BubbleScript>();
  const Object controller = blowing.object();
  blowing.Basee = for_every_colour(made_slime(art, "base"));
  blowing.Bubblesss = for_every_colour(made_slime(art, "bubble"));
  blowing.Fail = spawn("Fail").sound(sfx("fail"));
  spawn("BaseFlav").at(kPlate).picture({}, kBase).with<Wobble>();

  // The rig is destroyed when the bubble bursts, and with it the pumps, which can then do no harm.
  // Only its child 3, the bubble, is saved into "GameObject".
  const Prop rig = spawn("Ani");
  const Prop left = add_pump(rig, -1, "orange", "BtnDown", controller);
  const Prop right = add_pump(rig, 1, "teal", "BtnDown1", controller);
  rig.spawn("Hoses").at(kPlate).picture(art("hoses"), kHoses);
  const Prop bubble = rig.spawn("Bubble").at(kPlate + Vec2{0, 0.15f}).picture({}, kBubble).faded(0);
  spawn("GameObject");
  const auto burst = [bubble] {
    bubble.scale_to({0.95f, 0.06f}, 0.9f).ease(Ease::OutBounce);
    find("BubblePart").audio().play();
  };
  rig.clip(blowing_clip(bubble)).off<ClipPlayer>().with<MixingStop>();
  rig.with<Cue>(burst, "StopBubble");
  spawn("BubblePart").at({0, 0.3f}).emits(splatter(), order::kEffects).sound(sfx("splash"));

  blowing.Ani = rig;
  blowing.Buble = bubble;
  blowing.StretchSound = rig.spawn("Blowing").looping_sound(sfx("blow"));
  blowing.Img = empty_bar("Bar", {0, 2.7f}).under(rig).child("fill");
  blowing.Hand = hint_hand("Hand", left.position().xy(), Gesture::hold()).under(rig);
  blowing.Hand1 = hint_hand("Hand1", right.position().xy(), Gesture::hold()).under(rig);

  // Shows how to hold two buttons with one mouse, to those who have never touched the screen.
  const Prop hint = rig.spawn("ShiftHint").at({3.4f, 0.4f}).picture(art("shift_hint"), kPump);
  hint.add<Once>([] { return input().finger_seen(); }, [hint] { hint.deactivate(); });
  hint.spawn("Shift").at({-0.28f, 0.05f}).text("Shift", {.size = 0.27f}, kPump + 1);

  // "Btns" comes to rest at x 17.99, which brings its row to the middle.
  const Prop row = spawn("Btns").at({27, 0.9f}).spawn("Row").at({-17.99f, 0});
  end_buttons(row, controller, "Btn1", {kEndHome, kEndStore, kEndReplay});
}

}  // namespace gloop
