/*
 * Builds the table for rolling and cutting, with an inactive dough for every candy look, three
 * hidden rounds, the pin, and a cutter waiting far to the left. ColorOreo wakes the dough of the
 * chosen colour. The event at the end of that dough's clip goes to its MixingStop, which brings
 * the cutter in.
 */
#include "edible/candy_colors.h"
#include "edible/edible_props.h"
#include "edible/rolling/rolling.h"
#include "shared/mixing_stop.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/rolling"};

Clip rolling_out() {
  // Both scales grow evenly and arrive as the event fires: half way through, the width is about
  // 1.35 on its way to 1.698.
  return Clip(kStirTime)
      .track(Channel::ScaleX, {{0, 1}, {kStirTime, kRolledOut.x}}, Ease::Linear)
      .track(Channel::ScaleY, {{0, 1}, {kStirTime, kRolledOut.y}}, Ease::Linear)
      .event(kStirTime, "StopColorOreo");
}

}  // namespace

void build_rolling() {
  set_stage(art("pastry_table"));
  ColorOreo& scene = add_controller<ColorOreo>();

  for (const Sprite& look : art.variants("dough", kCandyLooks)) {
    const Prop dough = spawn("Dough").at({0, -0.05f}).picture(look, order::kMix);
    // The clip starts switched off, or the dough would roll itself out as soon as it was
    // activated.
    dough.clip(rolling_out()).with<Wobble>().with<MixingStop>().off<ClipPlayer, Wobble>();
    scene.AllAni.push_back(dough.inactive());
  }
  scene.Cut = kFood.variants("cream", kCandyLooks);
  for (int round = 0; round < 3; ++round) {
    // This picture only fills the place until ColorOreo::on_start() sets the chosen colour.
    scene.CuttingObj.push_back(spawn("Round").scaled(0.92f).picture(scene.Cut.front()).hidden());
  }

  add_stir_effects({}, twinkles({3.6f, 3}), sfx("roll"));
  const Prop pin = stir_tool("Bottle", art("pin"), {0.05f, -1.75f}, {}, "Bar");
  guide(pin, Gesture::drag_to({0, 1}));

  const Prop cutter = spawn("cutter").at({-8, 0.42f}).picture(art("cutter"), order::kItem);
  // A tap while it slides in would leave the first round beside the dough.
  press_button(cutter, scene.object(), "cutter").with<TouchableAtRest>(cutter);
  cutter.get<TouchButton>().buttonDownSound = sfx("stamp");
  scene.CutterObj = guide(cutter, Gesture::tap());
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
