// The stretch: two hands pull the slime apart in a circus ring.

#include "kit/kit.h"
#include "kit/slime_play.h"
#include "kit/two_hand_stretch.h"
#include "play/stretch/sm_scene10_stretch.h"
#include "play/stretch/stretch_script.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr Folder art{"play/stretch"};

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
  // The four places run from -4 to -1, with their middle at -2.5, so the row is shifted by 2.5
  // spacings to centre them: they come out at x -1.95, -0.65, 0.65 and 1.95.
  const Prop row = spawn("EndPanel").at({2.5f * kSpacing, 2.6f, -2}).scaled(kSpacing);
  // Without a store there is nothing to rate, and the other buttons close up.
  constexpr float kRateX = -2;
  const bool has_store = !settings().store_prefix.empty();
  const auto add = [&](const char* name, float x, const char* picture, const char* message) {
    const Sprite sprite = kKit(picture);
    // Undoes the row's scale and the picture's own width, so that each button is 1.15 wide on the
    // stage.
    const float fit = 1.15f / kSpacing / sprite.bounds().width();
    // Back and Home go to -3.5 and -2.5 and Forward to -1.5, which keeps the three evenly spaced
    // about the same middle.
    const float towards_gap = has_store ? 0 : x < kRateX ? 0.5f : -0.5f;
    // The shift belongs to a parent of its own, because BtnCall() moves the button to a fixed
    // local place and would wipe out a shift made on the button itself.
    const Prop button = row.spawn("Place").at({towards_gap, 0}).spawn(name).at({x, 2}).scaled(fit);
    return make_button(button.picture(sprite, order::kButton), controller, message);
  };
  add("Back", -4, "replay", "R");
  end_home(add("Home", -3, "home_large", "Home"));
  const Prop rate = add("Rate", kRateX, "star", "RE");
  // Switched off rather than left out, as BtnCall() still looks it up by name.
  if (!has_store) rate.off<SpriteRenderer, BoxCollider>();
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
  // Sends handEnab to the controller after 0.3 seconds, to turn on the colliders of both hands.
  controller.clip(Clip(0.3f).event(0.3f, "handEnab"));

  const Sprite lump = game().HandActivityBool
                          ? art("lump", kHandSlimeLooks.at(game().HandActivityNumber))
                          : made_slime(art, "lump");
  // Comes first, since the looks and the toggle need the hands that it makes.
  const SlimeRope& rope = add_two_hand_stretch(controller, lump);
  dress_slime(rope.left_hand, rope.right_hand);
  add_hand_toggle(rope.left_hand, rope.right_hand);
  add_end_panel(controller);
}

}  // namespace gloop
