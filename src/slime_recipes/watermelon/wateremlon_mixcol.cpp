/*
 * Runs the last step, where the order of play is melon, glitter, stir, chocolate. Each bowl
 * dropped on the mixing bowl runs pour, which fades in its layer and then calls for what comes
 * next. The glitter brings down the kneading hand, the end of the stir brings in the chocolate,
 * and the chocolate brings the next button.
 */
#include "slime_recipes/watermelon/wateremlon_mixcol.h"

#include "shared/drag.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kActivityHubEntry = 25;

// One row for each small bowl, with the tilt and mask name that the scene gave it when it was
// built.
struct SmallBowl {
  std::string_view name;
  float x;  // where it pours
  float tilt;
  std::string_view mask;
};

// By Ingredient.
constexpr SmallBowl kBowls[] = {{"BowlMelon", 0.8f, 30.3f, "Mask"},
                                {"ChocoBowl", 0.43f, 70, "Mask1"},
                                {"GliBowl", 0.43f, 80, "Mask2"}};

// MixingStop keeps no link to the bowl, so its methods find it by type.
WateremlonMixcol& mixing_bowl() { return find_component<WateremlonMixcol>(); }

}  // namespace

void WaterMelongMixing::on_start() { hop_to(find("BowlMelon"), {3.19f, 0.42f}, 2); }
void WaterMelongMixing::on_frame() { leave_on_back_key(); }
void WaterMelongMixing::Next() { load_through_loading_screen(kActivityHubEntry); }

void WateremlonMixcol::on_trigger_enter(Object item) {
  for (const Ingredient ingredient : {kMelon, kChocolate, kGlitter}) {
    if (item.name() == kBowls[ingredient].name) run(pour(item, ingredient));
  }
}

void WateremlonMixcol::bring_in(Ingredient next) const { hop_to(Items.at(next), {3.19f, -0.42f}); }

Sequence WateremlonMixcol::pour(Object bowl, Ingredient ingredient) {
  // The table lasts as long as the program, so this reference holds across the waits below.
  const SmallBowl& kind = kBowls[ingredient];
  zembra::hit(bowl);
  take(bowl);
  hop_then_tilt(bowl, {kind.x, 0.81f}, kind.tilt, 0.2f);
  co_await seconds(1);

  // The melon's bowl is built without a heap, so it has none to hide.
  if (ingredient != kMelon) bowl.child(3).hide();  // the heap on top
  find(kind.mask).move_local_x(-2.5f, 4);
  play_stream(bowl.child(0));
  Layers.at(ingredient).fade_to(1, 3);
  // The bowl leaves after 3 s, just when its layer has fully come up.
  send_out(bowl, 8, 1, Ease::OutQuad).delay(3);
  co_await seconds(3);

  praise();
  // Chocolate is not called from here: StopGummy brings it in, so the seeds go on after the stir
  // and are not mixed under.
  switch (ingredient) {
    case kMelon:
      bring_in(kGlitter);
      break;
    case kGlitter:
      find("HAND1").move_y(2.04f, 1).ease(Ease::Linear);
      break;
    case kChocolate:
      slide_in("next", 3.87f, Ease::InOutBack);
      zembra::particles_1();
      break;
  }
}

// --- The stir ---

void fade_poured_melon() { mixing_bowl().Layers.at(WateremlonMixcol::kMelon).fade_to(0, 0); }

void MixingStop::GliVanish() { mixing_bowl().Layers.at(WateremlonMixcol::kGlitter).fade_to(0, 1); }

void MixingStop::StopGummy() {
  praise();
  zembra::particles_2();
  find("HAND1").destroy();
  settle_mix(find("mix-1"));
  find("MixingSound").audio().pause();
  mixing_bowl().bring_in(WateremlonMixcol::kChocolate);
}

}  // namespace gloop
