// The magnetic slime: it is made in the laboratory, and played with in a robots' workshop.

#include "kit/kit.h"
#include "kit/slime_pull.h"
#include "shared/drag.h"
#include "shared/end_button.h"
#include "slime_recipes/magnetic/magnet_slime.h"
#include "slime_recipes/magnetic/magnetic_mixing.h"

namespace gloop {
namespace {

// All pictures named through this folder belong to the magnetic slime; shared ones come through
// kProps, kPull and kBackdrops.
constexpr Folder art{"slime_recipes/magnetic"};

// Under the middle of the box that the kneading hand cannot leave.
constexpr Vec2 kBowlPlace{-1.85f, -0.2f};
constexpr Vec2 kBottlePlace{2.4f, -0.8f};

// A magnet's pivot is between its poles, and it hovers over a pad at `home`. Gives the slime that
// will cling to it.
template <class DragClass, class Facing>
Object add_magnet(const std::string& name, Sprite picture, Vec2 home, const Prop& strand) {
  spawn("Pad").at(home - Vec2{0, 0.5f}).picture(art("pad"), order::kTable);
  const Prop magnet = spawn(name).at(home).picture(picture).box({1.8f, 2.1f}, {0, 0.85f});
  magnet.scaled(0.85f).with<Facing>().clip(bob());
  // The handler looks "next" up by name when it runs, so the button may be built after the
  // magnets.
  make_racket<DragClass>(magnet, name, strand).ActionUpEvent.subscribe([] {
    slide_in("next", 3.9f);
  });
  guide(magnet, Gesture::drag_to(kPuddlePlace));
  // The glob is a child of the magnet and therefore moves and turns with it. It starts inactive
  // and waits for show_slime_on_magnets.
  return magnet.spawn("Glob")
      .picture(kPull("glob", "magnetic"), order::kGlob)
      .with<Wobble>()
      .inactive();
}

}  // namespace

// Builds the bowl, the bottle of iron and the hand under the names that BowlMagnet::pour and
// StopMagnet search for. The controller then gets the places where the first two land.
void build_magnetic_mixing() {
  set_stage(kBackdrops("lab"));

  const Prop bowl = mixing_bowl("Bowl", "red").at({-8, 0}).trigger({3.4f, 2.6f}).with<BowlMagnet>();
  add_layer(bowl, "White", kProps("swirl", "white"), {0, -0.1f}).scaled(1, 0.6f);
  add_layer(bowl, "Iron", art("iron"), {0, -0.1f});
  // The streaks are spawned on their own because the kneading clip needs them before the mix
  // exists, and the mix in turn needs the clip. Only afterwards can they be put under the mix.
  const Prop streaks = spawn("streaks").picture(kProps("swirl", "white"), order::kMix + 1);
  const Clip knead = stirring_away(streaks, stir_clip("StopMagnet"));
  const Prop mix = add_mix(bowl, "mix-1", art("mix", "magnetic"), knead).hidden();
  streaks.under(mix);
  progress_bar_of(mix, {1.9f, 0.2f});
  spawn("MixingSound").looping_sound(sfx("knead"));

  // BowlMagnet reacts to the tag, not to the name, though both read "IronPar" here.
  const Prop bottle = item<Drag>("IronPar", art("bottle")).tagged("IronPar");
  bottle.spawn("ParticleBottle").picture(art("cork"), order::kItem - 1).clip(bob());
  // The stream must stay the second child spawned on the bottle, since the pour plays child 1.
  add_stream(bottle.spawn("stream").at({0, 1.05f}), {.flow = Flow::Glitter,
                                                     .color = rgb(0x596280),
                                                     .lands_at = -0.3f,
                                                     .direction = 200,
                                                     .speed = 0.5f});
  guide_to(bottle, bowl);

  const Prop hand = spawn("HAND").at({kBowlPlace.x, 6.8f});
  hand.picture(kProps("kneading_hand"), order::kItem).box({2, 3}, {0, -1.4f}).with<Drag>();
  guide(hand, Gesture::stir(kBowlPlace + Vec2{0, 0.6f}));

  MagneticMixing& scene = add_controller<MagneticMixing>();
  scene.Items = {bowl, bottle};
  // Same order as Items: ItemJump sends Items[i] to PSTS[i].
  scene.PSTS = {kBowlPlace, kBottlePlace};
  next_button("next", scene.object(), "Next");
}

// One strand of slime is shared by both magnets, so it is made before them.
void build_magnet_play() {
  set_stage(art("workshop"));
  MagnetSlime& play = add_controller<MagnetSlime>();
  const Prop strand =
      add_table_slime(spawn("Slime"), kPull("puddle", "magnetic"), kPull("strand", "magnetic"));
  // The braces are evaluated from left to right, so "Magnet1" gives entry 0 and "Magnet2" entry 1,
  // the order in which show_slime_on_magnets takes its two flags. The name "Magnet2" matters too,
  // because LookAt2D finds it by that name to turn it along.
  play.Slimesss = {
      add_magnet<DragBounds3, LookAt2D>("Magnet1", art("horseshoe"), {-1.55f, 0.55f}, strand),
      add_magnet<DragBounds5, LookAt2D1>("Magnet2", art("bar"), {1.9f, 0.55f}, strand)};

  // Btn handles this button and the end buttons alike; kEndHome is the value that loads the
  // activity hub.
  next_button("next", play.object(), "Btn", kEndHome);
  end_buttons(spawn("Buttons").at({3.95f, 1.1f}), play.object(), "Btn",
              {.store = kEndStore, .replay = kEndReplay}, {0, 1.4f});
}

}  // namespace gloop
