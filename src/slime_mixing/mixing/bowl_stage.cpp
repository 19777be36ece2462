#include "kit/kit.h"
#include "shared/drag_borax.h"
#include "shared/steps.h"
#include "slime_mixing/mixing/borax_vessels.h"
#include "slime_mixing/mixing/frying_pan.h"
#include "slime_mixing/mixing/mixing_stop_borax.h"
#include "slime_mixing/mixing/stages.h"

namespace gloop {
namespace {

constexpr Folder art = kMixingArt;
constexpr Vec2 kBowl{-1.85f, -0.45f};
constexpr float kSurface = -0.7f;  // the world y at which the pours land

// In the order of SlimeBowlCol::Ingredient.
std::vector<Object> add_layers(const Prop& bowl) {
  const Prop water = add_layer(bowl, "water", kProps("layer_water"), {0, -0.2f});
  const Prop glue = add_layer(bowl, "Gluee", kProps("layer_glue"), {-0.15f, -0.25f});
  const Prop foam = add_layer(bowl, "ShavingLayer", kProps("layer_foam"), {0.65f, -0.05f});
  const Prop paste = add_layer(bowl, "ToothPasteL", kProps("layer_paste", "teal"), {-0.6f, -0.3f});
  const Prop borax = add_layer(bowl, "BoraxMix", art("layer_solution"), {-0.2f, -0.15f}).hidden();
  borax.sprite().order = order::kMix + 2;
  // The layers vanish before the mix has faded in, and the bowl must not look empty meanwhile.
  water.spawn("wet floor").picture(kProps("layer_water"), order::kContents - 1);
  return {water, borax, glue, foam, paste};
}

// One clip serves the stir and the kneading, in which the streaky mix turns into smooth slime. The
// unicorn's slime goes on to its moulds as it is, so it is pink here already, as in the recipe
// book; the other recipes colour the pearly base slime in their own scenes.
void add_slime(const Prop& bowl, const Object& bar) {
  constexpr float kBoth = 2 * kStirTime;
  const bool pink = MixingScript::recipe_entry(game()) == MixingScript::kUnicornEntry;
  const Prop smooth = bowl.spawn("smooth slime").at({0, -0.1f}).scaled(1, 0.6f);
  smooth.picture(art("plain_slime", pink ? "pink" : "pearl"), order::kMix + 1)
      .faded(0)
      .with<Wobble>();
  const Clip clip = stir_clip("StopSlime2nd", kBoth)
                        .event(kStirTime, "StopSlime1st")
                        .on(smooth)
                        .track(Channel::Alpha, {{0, 0}, {kStirTime, 0}, {kBoth, 1}}, Ease::InQuad);
  add_mix(bowl, "mix-3", art("mix", pink ? "rosy" : "milky"), clip)
      .faded(0)
      .with<MixingStopBorax>(bar);
  bowl.spawn("Part1").emits(stir_bubbles({2.4f, 1}), order::kStream);
}

// The cup from the stage before. Its mask is level once it is tilted, and sinks as it pours.
Prop borax_cup() {
  constexpr int kLiquid = order::kItem + 1;
  const Prop cup = spawn("CupBorax").at(kOffStage).scaled(0.65f);
  cup.picture(kProps("cup_back"), order::kItem)
      .with<SpriteRenderer>(kProps("cup_front"), kLiquid + 1)
      .box({2.8f, 2.6f}, {0.25f, 0})
      .with<Shadow>()
      .with<DragBorax>();
  add_stream(cup.spawn("stream").at(spout::kCup), {Flow::Water, rgb(0xc3c2ff), kSurface + 0.1f});
  const Prop liquid = cup.spawn("liquid").at({0, 0.26f}).scaled(1.03f, 1.25f);
  liquid.picture(art("solution"), kLiquid).masked(Masking::InsideMasks);
  add_level(cup, "Mask", 70, kLiquid);
  return cup;
}

// In the order of SlimeBowlCol::Ingredient.
std::vector<Object> add_ingredients() {
  const Prop jug = item<DragBorax>("WaterJug2", kProps("jug"));
  add_stream(jug.spawn("stream").at(spout::kJug), {Flow::Water, kWaterBlue, kSurface, 3, 260});

  const Prop glue = item<DragBorax>("Glue", kProps("glue"));
  add_stream(glue.spawn("stream").at(spout::kGlue),
             {Flow::Thick, rgb(0xfffaf0), kSurface, 3, 230, 0.2f});
  glue.spawn("cap").picture(kProps("glue_cap"), order::kItem + 1).clip(bob());

  const Prop can = item<DragBorax>("Shaver", kProps("foam_can"));
  add_stream(can.spawn("stream").at(spout::kFoamCan), {Flow::Foam, kWhite, -0.4f, 3, 250, 1.2f});

  const Prop tube = item<DragBorax>("Toothpaste", kProps("toothpaste_lying", "blue"));
  add_stream(tube.spawn("stream").at(spout::kLyingTube), {Flow::Thick, kPasteGreen, kSurface});

  return {jug, borax_cup(), glue, can, tube};
}

void add_tools(const Prop& stage, const Object& bar) {
  const Prop spatula = tool<DragBorax>("spoon-mix", kProps("spatula")).under(stage);
  spatula.get<DragBorax>().Spoons = {kProps("spatula_dipped"), kProps("spatula")};
  spatula.get<DragBorax>().Bar = bar;
  guide(spatula, Gesture::stir(kBowl));

  const Prop hand = stage.spawn("HandSlime").at({0, 7});
  hand.picture(kProps("kneading_hand"), order::kItem)
      .box({2.2f, 3.4f}, {0, -1.3f})
      .clip(
          Clip(0.7f).looping().swing(Channel::PoseY, 0, -0.2f).swing(Channel::PoseScaleX, 1, 1.1f))
      .off<BoxCollider, ClipPlayer>();
  hand.add<DragBorax>().Bar = bar;
  guide(hand, Gesture::rub({0, kBowl.y}));

  stage.spawn("MixingSound").looping_sound(sfx("knead"));
}

}  // namespace

std::function<void()> build_bowl_stage(MixingScript& script) {
  const Prop stage = spawn("Bowl stage").inactive();
  const Prop bar = progress_bar("Bar", kBarPlace).under(stage).inactive();

  const Prop bowl = mixing_bowl("Bowl", "purple").under(stage).at({-8, kBowl.y}).trigger({4, 3.6f});
  auto& target = bowl.add<SlimeBowlCol>();
  target.VisibleItems = add_layers(bowl);
  target.Items = add_ingredients();
  target.JugSp = kProps("jug_pouring");
  target.ShaverSp = kProps("foam_can_spraying");
  target.ToothSp = kProps("toothpaste_squeezed", "blue");
  for (const Prop ingredient : target.Items) guide_to(ingredient.under(stage), bowl);

  add_slime(bowl, bar);
  add_tools(stage, bar);
  next_button("next1", script.object(), "NextNew").under(stage);

  return [=] {
    stage.activate();
    hop_to(bowl, kBowl);
    bowl.get<SlimeBowlCol>().bring_in(SlimeBowlCol::kWater);
  };
}

}  // namespace gloop
