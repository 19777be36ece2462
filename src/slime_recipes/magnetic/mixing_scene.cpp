// 0.MagnericSlime: in the laboratory, iron filings are kneaded into the base slime.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_recipes/magnetic/magnetic_mixing.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/magnetic"};

// Under the middle of the box that the kneading hand cannot leave.
constexpr Vec2 kBowlPlace{-1.85f, -0.2f};
constexpr Vec2 kBottlePlace{2.4f, -0.8f};

}  // namespace

// The names, the tag and the order of children set here are what BowlMagnet and StopMagnet look
// up, so a change must be made on both sides.
void build_magnetic_mixing() {
  set_stage(art("bench"));

  const Prop bowl = mixing_bowl("Bowl", "red").at({-8, 0}).trigger({3.4f, 2.6f}).with<BowlMagnet>();
  // "White" has to be added before "Iron": BowlMagnet::pour grows the bowl's child 1.
  add_layer(bowl, "White", kProps("swirl", "white"), {0, -0.1f}).scaled(1, 0.6f);
  add_layer(bowl, "Iron", art("iron"), {0, -0.1f});
  // "StopMagnet" names the handler in MixingStop that ends the kneading; it finds this mix as
  // "mix-1".
  const Prop mix = add_streaked_mix(bowl, "mix-1", art("mix", "magnetic"), {"StopMagnet"}).hidden();
  progress_bar_of(mix, {1.5f, 2.6f});
  spawn("MixingSound").looping_sound(sfx("knead"));

  const Prop bottle = item<Drag>("IronPar", art("bottle")).tagged("IronPar");
  bottle.spawn("ParticleBottle").picture(art("cork"), order::kItem - 1).clip(bob());
  add_stream(bottle.spawn("stream").at({0, 1.05f}), {.flow = Flow::Glitter,
                                                     .color = rgb(0x596280),
                                                     .lands_at = -0.3f,
                                                     .direction = 200,
                                                     .speed = 0.5f});
  guide_to(bottle, bowl);

  // The hand waits at y 6.8, over the bowl's x, until the pour moves it down to 2.3.
  const Prop hand = spawn("HAND").at({kBowlPlace.x, 6.8f});
  hand.picture(kProps("kneading_hand"), order::kItem).box({2, 3}, {0, -1.4f}).with<Drag>();
  guide(hand, Gesture::stir(kBowlPlace + Vec2{0, 0.6f}));

  MagneticMixing& scene = add_controller<MagneticMixing>();
  // Items and PSTS pair up by index: the bowl hops first, after 0.5 s, and the bottle 0.5 s later.
  scene.Items = {bowl, bottle};
  scene.PSTS = {kBowlPlace, kBottlePlace};
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
