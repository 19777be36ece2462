/*
 * Builds the stage on which borax is stirred into a cup of water, and passes its pieces to
 * SlimeMixing. Everything hangs under one inactive object, which SlimeMixing::Next() activates
 * before it hops the cup and the jug to the places stored here. The stir's clip ends in
 * "StopBorax", whose handler brings in this stage's own "next". That button sends the cup away,
 * deactivates the stage and only then calls bring_in_bowl.
 */
#include "kit/kit.h"
#include "shared/drag_borax.h"
#include "shared/steps.h"
#include "slime_mixing/mixing/borax_cup.h"
#include "slime_mixing/mixing/borax_vessels.h"
#include "slime_mixing/mixing/frying_pan.h"
#include "slime_mixing/mixing/mixing_stop_borax.h"
#include "slime_mixing/mixing/stages.h"

namespace gloop {
namespace {

constexpr Folder art = kMixingArt;
constexpr Vec2 kCup = BoraxCup::kPlace;
constexpr Vec2 kWaterLevel{0, 0.45f};  // in the cup
// Shared by the clip and the progress bar, so that the bar's time is up just when "StopBorax" is
// sent.
constexpr float kCupStirTime = 4;

// The water shows as far as a mask of its own shape has risen.
void add_water(const Prop& cup) {
  const Sprite water = kProps("cup_water");
  cup.spawn("CupWater").picture(water, order::kContents).masked(Masking::InsideMasks);
  cup.spawn("MaskN").at({0, -1.85f}).with<SpriteMask>(water, order::kContents, order::kContents);
}

// While it is stirred the water clouds over, and a whirl turns on it.
void add_solution(const Prop& cup, const Object& bar) {
  const Prop solution = cup.spawn("WaterJug1").picture(art("solution"), order::kMix).hidden();
  const Prop surface = cup.spawn("surface").at(kWaterLevel).scaled(1, 0.26f);
  const Prop whirl = surface.spawn("whirl").picture(art("whirl"), order::kMix + 1).faded(0);
  // One clip drives both objects: the solution fades in over the whole 4 seconds, while the whirl
  // turns 1800 degrees, five full turns, and is opaque after 0.3 seconds. The player starts
  // switched off, so nothing moves until the stir.
  solution.faded(0)
      .clip(Clip(kCupStirTime)
                .track(Channel::Alpha, {{0, 0}, {kCupStirTime, 1}}, Ease::OutQuad)
                .event(kCupStirTime, "StopBorax")
                .on(whirl)
                .track(Channel::Angle, {{0, 0}, {kCupStirTime, 1800}}, Ease::Linear)
                .track(Channel::Alpha, {{0, 0}, {0.3f, 1}}))
      .off<ClipPlayer>()
      .with<MixingStopBorax>(bar);
  cup.spawn("Part").at(kWaterLevel).emits(stir_bubbles({1.4f, 0.2f}), order::kStream);
}

}  // namespace

BoraxCup add_borax_cup(const Prop& stage) {
  const Prop bar = progress_bar("Bar", kBarPlace, kCupStirTime).under(stage).inactive();

  const Prop cup = vessel("Cup", kProps("cup_back"), kProps("cup_front")).under(stage);
  // Off the left edge but already at its final height; the hop to kCup brings it in.
  cup.at({-8, kCup.y}).trigger({2.8f, 3}, {0, 0.3f});
  cup.spawn("shadow").at({0, -1.1f}).scaled(1.7f).picture(kProps("shadow"), order::kTable + 1);
  add_water(cup);
  add_solution(cup, bar);
  auto& target = cup.add<CupCol>();
  target.JugSp = kProps("jug_pouring");
  target.BoraxSp = kProps("borax_open");

  // The jug's stream ends behind the rising water; the borax sinks through it.
  const Prop jug = guide_to(item<DragBorax>("WaterJug", kProps("jug")).under(stage), cup);
  add_stream(jug.spawn("stream").at(spout::kJug), {Flow::Water, kWaterBlue, -1.6f},
             order::kContents - 1);
  const Prop borax = guide_to(item<DragBorax>("Borax", kProps("borax")).under(stage), cup);
  add_stream(borax.spawn("stream").at(spout::kBorax), {Flow::Powder, kWhite, -1.5f, 3, 230, 0.7f},
             order::kContents + 1);

  const Prop spoon = bobbing_item("spoon", kProps("spoon_steel"), kOffStage).under(stage);
  spoon.sprite().order = order::kVesselFront - 1;
  // The gesture is centred on the cup's landing place, not on x = -8 where the cup still waits at
  // this point.
  guide(spoon, Gesture::stir(kCup + kWaterLevel, 0.4f));
  stage.spawn("MixingSound1").looping_sound(sfx("stir_water"));
  return {cup, jug, spoon, bar};
}

void build_cup_stage(SlimeMixing& mixing, std::function<void()> bring_in_bowl) {
  const Prop stage = spawn("Cup stage").inactive();
  const BoraxCup borax = add_borax_cup(stage);
  const Prop cup = borax.cup;
  borax.spoon.add<DragBorax>().Bar = borax.bar;

  // The lambdas capture by value because they run long after this function has returned.
  const Object clear_away = cue([=] {
    const Object next = find("next");
    // Disabled first, so that a second press during the half-second slide cannot start the exit
    // again.
    next.get<TouchButton>().disable();
    send_out(next, 8, 0.5f, Ease::InBack);
    send_out(cup, 8, 0.5f, Ease::InBack).on_complete(&cup.get<CupCol>(), [=] {
      stage.deactivate();
      bring_in_bowl();
    });
  });
  next_button("next", clear_away, "Go").under(stage);

  mixing.BoraxStage = stage;
  // Next() pairs these two lists by index, so the cup and the jug must keep the same order in
  // both.
  mixing.Items = {cup, borax.jug};
  mixing.PSTS = {kCup, BoraxCup::kJugPlace};
}

}  // namespace gloop
