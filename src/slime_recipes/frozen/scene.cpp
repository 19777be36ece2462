// FrozenMixing: borax is dissolved; then the ice bowl is filled and kneaded, and snow falls into
// it.

#include "kit/kit.h"
#include "shared/mixing_stop.h"
#include "slime_mixing/mixing/borax_cup.h"
#include "slime_mixing/mixing/frying_pan.h"
#include "slime_recipes/frozen/drag_frozen.h"
#include "slime_recipes/frozen/frozen_bowl_col.h"
#include "slime_recipes/frozen/frozen_mixing_script.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/frozen"};
constexpr Vec2 kBowl{-2.1f, -0.35f};
constexpr float kSurface = -0.55f;  // the world y at which the pours land
// A container's back lies one below this, its front one above and its lid two above.
constexpr int kLiquid = order::kItem + 1;
// Seconds of one knead. The hands' clips, their end events and the bar are all measured by it.
constexpr float kKneadTime = 4;

void add_borax_step(FrozenMixingScript& scene) {
  const Prop stage = spawn("Cup stage");
  const BoraxCup borax = add_borax_cup(stage);
  borax.spoon.add<DragFrozen>().Bar = borax.bar;
  hop_to(borax.cup, BoraxCup::kPlace);
  hop_to(borax.jug, BoraxCup::kJugPlace).delay(0.5f);
  // The button has to be second: FrozenMixingScript::Next() disables CloseBorax.at(1) as a
  // TouchButton.
  scene.CloseBorax = {stage, on_press(next_button("next", scene.object(), "Next"))};
}

// In the order of FrozenBowlCol::Initems. The last two to be poured lie on the kneaded slime.
std::vector<Object> add_layers(const Prop& bowl) {
  const Prop water = add_layer(bowl, "water", kProps("layer_water"), {0, -0.2f});
  // The layers vanish before the mix has faded in, and the bowl must not look empty meanwhile.
  water.spawn("wet floor").picture(kProps("layer_water"), order::kContents - 1);
  const Prop glue = add_layer(bowl, "glue", art("glue_pool"), {0.1f, -0.2f});
  // At full scale from the start, as no pour grows it.
  const Prop ice = add_layer(bowl, "ice", art("ice_cubes"), {0, -0.2f}).scaled(1);
  const Prop borax = add_layer(bowl, "borax", kMixingArt("layer_solution"), {0.2f, -0.2f});
  const Prop glitter = add_layer(bowl, "glitter", art("glitter_heap"), {0.4f, -0.1f});
  // On the mix lie, from the bottom up, the flakes at +1, the borax at +2, the glitter at +3 and
  // the snow at +4.
  borax.sprite().order = order::kMix + 2;
  glitter.sprite().order = order::kMix + 3;
  // The first four stand at the index of their pouring step. The ice comes after them: no step
  // reaches it, but the first knead hides it with the rest.
  return {water, glue, glitter, borax, ice};
}

// Flakes fall from y 3.5 to the floor at -0.55, about 4 units. Even the slowest covers 1.3 * 4 =
// 5.2 in its life, so they reach the slime before they vanish. They loop until FrozenStop3() stops
// them.
ParticleStyle snowfall() {
  return {.pictures = {art("flake")},
          .rate = 14,
          .loop = true,
          .life = {4},
          .speed = {1.3f, 2},
          .direction = 270,
          .spread = 14,
          .area = {2.6f, 0.2f},
          .size = {0.45f, 1},
          .spin = {-90, 90},
          .floor = kSurface};
}

void add_slime(const Prop& bowl) {
  const Clip heave = Clip(0.7f).looping().swing(Channel::Scale, 1, 0.95f);
  // Starts transparent, and the first kneading frame begins to fade it in. The flakes below have
  // their own alpha, which the hand's clip drives in the second knead.
  const Prop mix = add_mix(bowl, "Mixing", art("plain_mix", "frozen"), heave).faded(0);
  mix.spawn("flakes").picture(art("mix", "frozen"), order::kMix + 1).faded(0);
  bowl.spawn("MixingDown").at({0, -0.1f}).picture(art("frost"), order::kMix - 1).faded(0);
  // Both hidden and transparent: FrozenStop2() shows it and then fades it in.
  bowl.spawn("Snow").at({0, -0.1f}).picture(art("snow"), order::kMix + 4).hidden().faded(0);
  bowl.spawn("Part1").emits(twinkles({2.8f, 1.2f}), order::kStream);
  spawn("SnowPart").at({0, 3.5f}).emits(snowfall(), order::kStream);
  spawn("MixingSound").looping_sound(sfx("knead"));
}

// A see-through container whose contents sink with the mask.
struct Container {
  // Has to be the name in FrozenBowlCol's table, which is how the bowl knows what touches it.
  std::string name;
  Sprite back, contents, front, lid;
  // Looked up by name in the whole scene when the pour begins, so the containers need different
  // ones.
  std::string mask;
  // Close to the pouring angle in FrozenBowlCol's table: 120.7 here for 120.704 there.
  float tilt;
  Vec2 spout;
  Pour pour;
};

Prop add_container(const Container& kind) {
  const Prop thing = spawn(kind.name).at(kOffStage).picture(kind.back, order::kItem).touch_box();
  thing.with<SpriteRenderer>(kind.front, kLiquid + 1).with<Shadow>().with<DragFrozen>();
  // The stream has to be spawned first and the lid second, because the pour plays child(0) and
  // hides child(1).
  add_stream(thing.spawn("stream").at(kind.spout), kind.pour);
  thing.spawn("lid").picture(kind.lid, kLiquid + 2);
  thing.spawn("contents").picture(kind.contents, kLiquid).masked(Masking::InsideMasks);
  add_level(thing, kind.mask, kind.tilt, kLiquid);
  return thing;
}

// The pace is the same for any number of kneads: one lasts 4 s with 6 presses, two last 8 s with
// 12.
Clip kneading(int kneads) {
  const int presses = 6 * kneads;
  return Clip(kKneadTime * static_cast<float>(kneads))
      .swing(Channel::PoseY, 0, -0.2f, presses)
      .swing(Channel::PoseScaleX, 1, 1.1f, presses);
}

// The end of each knead costs the hand a collider, so it has one for each.
Prop add_hand(std::string name, int kneads, const Clip& clip, const Object& bar) {
  // Waits above the view, at the height to which a finished hand goes back.
  const Prop hand = spawn(std::move(name)).tagged("Player").at({0, 6.51f});
  // The player is off, or the clip would run to its end events without any kneading.
  hand.picture(art("hand"), order::kItem).clip(clip).off<ClipPlayer>();
  for (int i = 0; i < kneads; ++i) hand.box({2.2f, 3.4f}, {0, -1.3f});
  hand.add<DragFrozen>().Bar = bar;
  // The clip's events name methods of MixingStop, so that has to sit on the hand which plays the
  // clip.
  hand.add<MixingStop>().HandSlime = hand;
  return guide(hand, Gesture::rub({0, kBowl.y}));
}

// The second knead works the glitter in, and the third the snow. Gives the hand of the first two.
Prop add_hands(const Object& bar) {
  constexpr float kBoth = 2 * kKneadTime;
  // Not returned, since the code that brings this hand down and ends its knead finds it by name.
  add_hand("HandSlime1", 1,
           kneading(1)
               .event(kKneadTime, "FrozenStop3")
               .on(find("Snow"))
               .track(Channel::Alpha, {{0, 1}, {kKneadTime, 0}}),
           bar);
  // One clip serves both kneads. At 4 s the first event stops it and the hand leaves; the second
  // knead goes on from there to 8 s, and only in that half do the flakes fade in.
  return add_hand("HandSlime", 2,
                  kneading(2)
                      .event(kKneadTime, "FrozenStop1")
                      .event(kBoth, "FrozenStop2")
                      .on(find("flakes"))
                      .track(Channel::Alpha, {{0, 0}, {kKneadTime, 0}, {kBoth, 1}}, Ease::OutQuad),
                  bar);
}

void add_bowl_step(FrozenMixingScript& scene) {
  const Prop bowl = vessel("Bowl", kProps("bowl_back", "purple"), art("bowl_front"));
  auto& target = bowl.at({-8, kBowl.y}).trigger({4, 3.6f}).add<FrozenBowlCol>();
  target.Initems = add_layers(bowl);
  // One bar for both hands. The bowl keeps it too, to give it to the drag that the hand gets for
  // its second knead.
  target.Bar = progress_bar("BarMixing", kBarPlace, kKneadTime).inactive();
  target.JugSp = kProps("jug_pouring");
  // Has to come before add_hands(), whose clips look up "Snow" and "flakes" by name.
  add_slime(bowl);

  const Prop jug = item<DragFrozen>("WaterJug2", kProps("jug"));
  add_stream(jug.spawn("stream").at(spout::kJug), {Flow::Water, kWaterBlue, kSurface, 3, 260});
  const Prop glue = add_container({"Glue",
                                   art("glue_back"),
                                   art("glue_contents"),
                                   art("glue_front"),
                                   kProps("glue_cap"),
                                   "Mask",
                                   120.7f,
                                   spout::kGlue,
                                   {Flow::Thick, rgb(0xb9a8ff), kSurface, 3, 230, 0.2f}});
  const Prop glitter = add_container({"Gli",
                                      art("shaker_back"),
                                      art("shaker_contents"),
                                      art("shaker_front"),
                                      art("shaker_lid"),
                                      "Mask1",
                                      120.7f,
                                      {0, 0.8f},
                                      {Flow::Glitter, rgb(0x4f7df0), kSurface, 3, 250, 0.5f}});
  const Prop borax = add_container({"CupBorax",
                                    kProps("cup_back"),
                                    kMixingArt("solution"),
                                    kProps("cup_front"),
                                    art("cup_lid"),
                                    "Mask3",
                                    76.25f,
                                    spout::kCup,
                                    {Flow::Water, rgb(0xc3c2ff), kSurface}});
  // The cup and its stream shrink together; the contents are then fitted to it on their own.
  borax.scaled(0.55f);
  Prop(borax.child("contents")).at({0, 0.26f}).scaled(1.03f, 1.25f);
  for (const Prop& thing : {jug, glue, glitter, borax}) guide_to(thing, bowl);
  // In the order of FrozenBowlCol::Waiting. The jug is not among them, because it comes in with
  // the bowl.
  target.Outitems = {glue, add_hands(target.Bar), glitter, borax};

  // Made now but paused, so the bowl stays at x -8 during the borax step. Next() resumes the
  // tweens with this id, and a tween with another id would stay paused.
  hop_to(bowl, kBowl).id(scene.kEntrance).pause();
  hop_to(jug, BoraxCup::kJugPlace).delay(0.5f).id(scene.kEntrance).pause();
  scene.StartNext = {bowl, jug};
  on_press(next_button("next1", scene.object(), "Next1"));
}

}  // namespace

// Builds both steps at once; the second waits out of view until the borax step's button is
// pressed.
void build_frozen_mixing() {
  set_stage(art("snowy_window"));
  auto& scene = add_controller<FrozenMixingScript>();
  add_borax_step(scene);
  add_bowl_step(scene);
}

}  // namespace gloop
