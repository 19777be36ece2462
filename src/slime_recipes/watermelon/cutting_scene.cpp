// WatermelonCutting: the melon is cut open, and four balls are scooped out of it.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_recipes/watermelon/melon_bowl.h"
#include "slime_recipes/watermelon/water_melon_col.h"
#include "slime_recipes/watermelon/water_melon_cutting.h"

namespace gloop {
namespace {

constexpr Folder art = kMelonArt;
constexpr Vec2 kMelon{0, -0.1f};  // the middle of the cut
constexpr Vec2 kOpenMelon{-2.41f, kMelon.y};
constexpr Vec2 kKnife{3.25f, -1.6f};
constexpr Vec2 kSpoonHead{-1, -0.1f};

void add_melon() {
  const Prop below = half_melon("WaterMeloenBelow").at(kMelon);
  auto& target = below.trigger({3.8f, 3.4f}).add<WaterMelonCol>();
  for (const Object& hole : below.children()) {
    hole.hide();
    target.PSTS.push_back(kOpenMelon + hole.local_position().xy() - kSpoonHead);
  }
  // The line is drawn on the top, and lifts with it.
  const Prop top = spawn("W1").at({0, -0.55f}).picture(art("melon_top"), order::kVesselFront);
  top.spawn("W2").picture(art("cut_line"), order::kVesselFront + 1);
}

}  // namespace

void build_watermelon_cutting() {
  set_stage(art("melon_patch"));
  auto& scene = add_controller<WaterMelonCutting>();
  add_melon();

  const Prop knife = spawn("Knife").at(kKnife).picture(art("knife"), order::kItem);
  scene.Knifee = make_button(knife, scene.object(), "Cut");
  hint_hand("Hand1", kKnife + Vec2{0.4f, -0.1f});
  spawn("CutSound").sound(art.sound("slice"));

  for (const Prop& ball : add_melon_balls(melon_bowl("bowl").at(kOffStage))) ball.hidden();
  const Prop spoon = tool<Drag>("SpoonWaterMelon", art("baller"));
  spoon.spawn("scoop")
      .at(kSpoonHead + Vec2{0, 0.16f})
      .picture(art("ball"), order::kItem + 1)
      .hidden();
  hint_hand("hand", kMelonSpoonPlace, Gesture::drag_to(kOpenMelon)).hidden();
  // Above the spoon, clear of the bowl.
  next_button("next", scene.object(), "Next").at(next_waits_at(1.5f));
}

}  // namespace gloop
