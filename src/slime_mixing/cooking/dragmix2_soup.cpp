// What Dragmix2 does in the cooking scene.

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_mixing/cooking/soup_pot.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {
namespace {

constexpr float kToolX = 1.39f;  // where a spoon is laid out

// Returns the tween, so that a caller can attach a callback to the start of the slide.
Tween lay_out(std::string_view name, float x, float delay) {
  return find(name).move_x(x, 0.5f).delay(delay);
}

// The layer in the pan grows, while the mask slides off what was in the bowl.
void empty_bowl(std::string_view layer, std::string_view mask) {
  find(layer).scale_to({1, 1}, 3).delay(0.5f);
  find(mask).move_to({-2, 1.81f}, 3.5f).delay(0.5f);
}

void OilSOundstop() { find("M").audio().stop(); }
void PanParticle() { play_stream(find("TP")); }

}  // namespace

const Dragmix2::Ingredient Dragmix2::kSoupIngredients[] = {
    {"OilBottle", {0.51f, 1.5f}, 100, &Dragmix2::Oil},
    {"bowlOnion", kBowlPourPoint, kBowlPourTilt, &Dragmix2::OnionTask},
    {"bowlPotato", kBowlPourPoint, kBowlPourTilt, &Dragmix2::potatoTask},
};

void Dragmix2::pour_soup_ingredient() {
  // The names differ, so at most one row matches, and another object pours nothing here.
  for (const Ingredient& ingredient : kSoupIngredients) {
    if (is(ingredient.name)) begin_pour(ingredient);
  }
}

void Dragmix2::Oil() {
  play_stream(find("M"));
  find("oillayer").scale_to({1, 1}, 3);
  leave_after(3);
  // The oil layer is full after 3 seconds. The onion bowl follows at 3.5, and the start of its
  // slide ends the pouring sound.
  lay_out("bowlOnion", -1.59f, 3.5f).on_start(this, &OilSOundstop);
}

void Dragmix2::OnionTask() {
  play_stream(find("OnionPart"));
  empty_bowl("OnionLayerFryPan", "Mask");
  // The mask starts at 0.5 and slides for 3.5 seconds, so the bowl leaves at 4, when it looks
  // empty, and the spoon follows at 4.2.
  leave_after(4);
  lay_out("Spoon", kToolX, 4.2f);
}

void Dragmix2::potatoTask() {
  find("potatoPart").particles().play();
  empty_bowl("PotatolayerFry", "MaskA");
  leave_after(4);
  lay_out("SpoonA", kToolX, 4.2f);
}

void Dragmix2::CornTask() {
  play_stream(find("CornPart"));
  empty_bowl("CornLayer", "MaskB");
  lay_out("CornBowl", 8, 3.5f).on_start(this, &PlayEffetcs);
  lay_out("salt", -2.1f, 3.5f);
}

void Dragmix2::CheeseTask() {
  find("Dip").audio().play();
  // The cheese vanishes at once, while its counterpart "CheeseB" grows from this moment.
  find("Cheese").set_scale({});
  find("CheeseB").scale_to({1, 1}, 1);
  find("CheeseBowl").move_x(8, 1).delay(1).on_start(this, &PlayEffetcs);
  lay_out("SpoonB", kToolX, 1);
}

// Like the spoons, a held grinder works even while it rests.
void Dragmix2::grind() {
  constexpr Rect kInSoup{-2.8f, -2, 2.4f, 2};
  if (!kInSoup.contains(object().position())) return;
  log("Grinder");
  const Object soup = find("lastAnimation");
  soup.set_scale({1, 1, 1});
  if (!object().take_written()) {
    soup.clips().disable();
    return log("Spoon NO");
  }

  start_look(soup);
  object().sprite().set(kCookingArt("Spoon1"));
  // Also after a rest, which has paused it.
  find("SpoonSound").audio().play_if_silent();
  // The exchange sets Anim and yields its old value. The first grind thus hides the single layers,
  // which the animated soup replaces, and later ones only resume. The hub clears Anim again.
  if (std::exchange(game().Anim, true)) {
    log("Resume");
  } else {
    for (const char* layer :
         {"oillayer", "waterlayer", "CornLayer", "CheeseB", "OnionLayerFryPan", "PotatolayerFry"}) {
      find(layer).set_scale({});
    }
  }
  log("Spoon Yes");
}

void Dragmix2::rest_grinder() {
  // Undoes start_look() from grind(). The sound is paused rather than stopped, and grind() starts
  // it again.
  stop_look(find("lastAnimation"));
  find("SpoonSound").audio().pause();
}

void Dragmix2::serve_over_bowl() {
  const Object pan = object();
  // The pan's own position counts, not its edges. Dropped elsewhere, it pours nothing.
  if (!find("bowl").sprite().bounds().contains(pan.position())) return;
  take(pan);
  pan.turn_to(80, 0.5f);
  pan.move_to({0.25f, 2.72f}, 0.5f).on_complete(this, &Dragmix2::PankTask);
  // Both soups share a delay of 1 and a length of 2 seconds, so one shrinks as the other grows,
  // and both are done at 3.
  find("PanSoup").scale_to({}, 2).delay(1);
  find("BowlSoup").scale_to({1, 1}, 2).delay(1);
}

void Dragmix2::PankTask() {
  play_stream(find("M"));
  // This runs 0.5 seconds after the drop, so the pan leaves at 3.5, when the bowl has been full
  // for half a second. "Next" arrives at 4.5 and sets off the particles.
  object().move_x(8, 1).delay(3);
  find("Next").move_x(2.64f, 1).delay(3).on_complete(this, &PanParticle);
}

}  // namespace gloop
