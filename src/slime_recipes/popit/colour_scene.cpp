// PopSlime: the base slime is shared among four bowls, and each gets a colour kneaded into it.

#include "kit/kit.h"
#include "shared/drag_new1.h"
#include "slime_recipes/popit/colour_bowls.h"
#include "slime_recipes/popit/pop_colors.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr Folder art = kPopitArt;
constexpr float kBowlY = -1.45f;
constexpr float kKneadTime = 4;
// No bottle stands behind its own bowl: finding it is the game.
constexpr float kBottleStands[] = {-0.9f, -2.7f, 2.7f, 0.9f};

// The digit in the name is how bowl_number recognises the bowl, and it also completes the event
// that ends its kneading.
Prop add_bowl(int number) {
  const PopColour& colour = kPopColours.at(number);
  const std::string digit = std::to_string(number);
  const Prop bowl =
      spawn("bowl" + digit).at({colour.bowl_x, kBowlY}).trigger({1.5f, 1.7f}, {0, -0.15f});
  // Must be the first child: BowlSlime::pour scales child 0.
  add_layer(bowl, "slime", art("portion", "white"), {0, -0.08f});
  // ColorCol::pour grows this puddle, and HandCol fades it out while the mix is kneaded.
  add_layer(bowl, colour.name + "I", art("puddle", colour.palette), {0, -0.05f}).sprite().order =
      order::kMix + 2;
  mixing_bowl("dish", colour.palette).under(bowl).scaled(0.47f);

  const Stir knead{.end_event = "PopColors" + digit, .time = kKneadTime, .at = {0, -0.06f}};
  // Hidden until HandCol shows it at the first contact with the hand.
  add_streaked_mix(bowl, colour.name + "Ani", kProps("swirl", colour.palette), knead)
      .scaled(0.49f)
      .hidden();
  return bowl;
}

// The bottle bears the colour's name, which ColorCol compares with that of the bowl. It waits at y
// 4.6 until the pot is done.
Prop add_bottle(int number, const Object& bowl) {
  const PopColour& colour = kPopColours.at(number);
  const Prop bottle =
      item<DragNew1>(colour.name, art("bottle", colour.palette), {kBottleStands[number], 4.6f});
  // The stream is child 0, which ColorCol plays and later silences. It lands at -1.45 - 0.05 =
  // -1.5, just below the bowl's middle.
  add_stream(bottle.spawn("stream").at({0, 0.92f}),
             {Flow::Water, colour.paint, kBowlY - 0.05f, 3, 240, 0.5f});
  return guide_to(bottle.with<ColorCol>(), bowl);
}

Prop add_pot() {
  constexpr int kInPot = order::kItem - 2;
  const Prop pot = item<DragNew1>("SlimePot", art("pot"), {-0.27f, 0.85f}).with<BowlSlime>();
  pot.spawn("contents").picture(art("pot_slime"), kInPot).masked(Masking::InsideMasks);
  // The mask covers only the order kInPot, so it trims the contents but not the stream, which lies
  // one higher. Lowering it makes the level in the pot sink.
  pot.spawn("Mask").at({0, 0.62f}).with<SpriteMask>(art("level"), kInPot, kInPot);
  // Turned back by the pot's own tilt: at 80 degrees, 80 - 80 = 0 and the stream falls straight.
  const Prop stream = pot.spawn("Layer").turned(-BowlSlime::kTilt);
  stream.picture(art("pot_stream"), kInPot + 1).hidden().add<Wobble>().strength = 0.5f;
  // Its slime would not follow a bobbing picture.
  pot.remove<ClipPlayer>();
  return pot;
}

// HandCol is added but switched off, so the hand kneads nothing until DragNew1 reports that it is
// held.
Prop add_hand() {
  return spawn("HandSlime")
      .at({kPopColours[1].bowl_x, 6.5f})
      .scaled(0.85f)
      .picture(kProps("kneading_hand"), order::kItem + 1)
      // The hand and the cuff take presses; the sleeve above runs on out of view.
      .box({1.2f, 3.6f}, {0, -1.1f})
      .with<DragNew1>()
      .with<HandCol>()
      .off<HandCol>();
}

}  // namespace

void build_pop_colours() {
  set_stage(art("paint_corner"));
  spawn("SlimeSound").sound(sfx("pour_thick"));
  spawn("MixSound").looping_sound(sfx("knead"));

  PopColors& scene = add_controller<PopColors>();
  const Prop pot = add_pot();
  const Prop hand = add_hand();
  BowlSlime& pours = pot.get<BowlSlime>();
  // Everything that belongs to one bowl is made in one pass, so the same number serves the bowl,
  // the bottle, the pouring places and the piece.
  for (int number = 0; number < kPopBowls; ++number) {
    const Prop bowl = add_bowl(number);
    const PopColour& colour = kPopColours.at(number);
    pours.PStsBowl.at(number) = {colour.bowl_x + 0.72f, 0.6f};
    // The level drops by 0.34 for each bowl: 0.2, -0.14, -0.48 and -0.82.
    pours.PStsMask.at(number) = {0, 0.2f - 0.34f * static_cast<float>(number)};
    pours.Items.at(number) = add_bottle(number, bowl);
    scene.PopJump.at(number) = spawn("piece")
                                   .at(bowl.position())
                                   .picture(art("piece", colour.palette), order::kItem + 2)
                                   .inactive();
    // The pot has a guide to each bowl, but only the one whose number equals A applies. The number
    // is captured by value because the loop goes on, and the controller by reference so that its
    // current state is read.
    guide_to(pot, bowl, [&scene, number] { return scene.A == number; });
    // The hand's hint for a bowl holds until that bowl counts as kneaded.
    guide(hand, Gesture::rub({colour.bowl_x, -0.3f}, 0.3f),
          [&scene, number] { return !scene.kneaded(number); });
  }
  // The camera has moved by the time that it comes.
  next_button("next", scene.object(), "Next").under(overlay()).at(next_waits_at(0.6f));
}

}  // namespace gloop
