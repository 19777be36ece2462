/*
 * Sets up the stove, the pan with its layers, the bag, the oil and the turner for melting
 * marshmallows by stirring. The pan, its steam and its stirring guide are placed from one
 * constant, so that they move together.
 */
#include "edible/edible_props.h"
#include "edible/pan/pan_script.h"
#include "shared/drag_borax.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/pan"};

constexpr Vec2 kPanPlace{-1.5f, -0.35f};

}  // namespace

void build_marshmallow_pan() {
  set_stage(art("cottage"));
  add_stove(kPanPlace + Vec2{0, -0.85f});
  PanScript& scene = add_controller<PanScript>();

  const Prop pan = vessel("pan", art("pan_back"), art("pan_front")).at(kPanPlace).trigger({3, 2});
  scene.MainBowl = pan;
  scene.MarshmellowIn =
      add_layer(pan, "marshmallows", kFood("heap"), {0, -0.2f}).scaled(1).faded(0);
  // The oil comes right after the marshmallows, since PanCol pours into the pan's child 1. Both
  // are listed as what the finished mix replaces.
  scene.Allobjs = {scene.MarshmellowIn, add_layer(pan, "oil", kFood("drizzle"), {0, -0.1f})};
  const Stir stir{.end_event = "EadibleSlime1", .streaks = art("lumps"), .squash = 0.64f};
  const Prop mix = add_streaked_mix(pan, "mix-1", kFood("mix", "mallow"), stir).hidden();

  add_marshmallows_and_oil(scene);
  scene.oil.add<DragBorax>();
  // The scissors exist only after the bag and the oil have been added, so this has to follow that
  // call.
  pan.add<PanCol>().Kainchi = scene.Scissor;

  spawn("Smoke").at(kPanPlace + Vec2{0, 0.5f}).emits(puffs({2.4f, 0.4f}), order::kStream);
  add_stir_effects(kPanPlace, stir_bubbles({2.4f, 1.2f}), sfx("sizzle"));
  guide(stir_tool("Mixer1", art("turner"), {8, -0.4f}, mix, "Bar"), Gesture::stir(kPanPlace));
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
