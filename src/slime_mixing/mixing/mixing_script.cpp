/*
 * Runs the timed sequences of the base mixing scene and picks the recipe scene that follows. The
 * pan and the ingredients enter either through TissueBtn(), which reads names and places from
 * kTablePlaces, or through ItemsMove(), which reads the parallel lists Items and PSTS. The salt
 * step is a coroutine that Dragmix2 starts through Namak() and that hands back by waking
 * "Shaving".
 */
#include "slime_mixing/mixing/mixing_script.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/overlay_fade.h"
#include "shell/touch_button.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {
namespace {

constexpr int kSaltShakes = 4;

// The loading screen's entry for each recipe. The first flag that is set wins.
constexpr struct {
  bool GameManager::*flag;
  int entry;
} kRecipes[] = {
    {&GameManager::PopSlime, 19},      {&GameManager::MagnetMain, 17},
    {&GameManager::CosmeticSLime, 15}, {&GameManager::Mixbottles, 12},
    {&GameManager::CheckHalo, 9},      {&GameManager::MermaidSlime, 13},
    {&GameManager::ChoclateSlime, 14}, {&GameManager::HorseBool, MixingScript::kUnicornEntry},
};
constexpr int kFlavourEntry = 5;

Tween jump_onto_table(const Object& item, Vec2 place) { return hop_to(item, place, 2, 1); }

}  // namespace

MixingScript::MixingScript() {
  handle("TissueBtn", &MixingScript::TissueBtn);
  handle("ItemsMove", &MixingScript::ItemsMove);
  handle("NextNew", &MixingScript::NextNew);
}

void MixingScript::on_start() {
  if (!game().ToiletBool) return;
  Toiletthings.activate();
  find("bg").hide();
}

void MixingScript::on_frame() {
  leave_on_back_key();
  // Once the fade reports its end, ch stays false and the overlay is left alone.
  if (ch) ch = fade_overlay(b_bg.sprite());
}

void MixingScript::TissueBtn() {
  find("tissue-1").get<TouchButton>().disable();
  find("hand").hide();
  find("TissueIn").show();
  float delay = 0;
  // The six jumps start half a second apart, the first at once and the last after 2.5 seconds.
  for (const auto& [name, place] : kTablePlaces) {
    jump_onto_table(find(name), place).delay(delay).on_start(this, &MixingScript::donesound);
    delay += 0.5f;
  }
}

void MixingScript::donesound() {
  find("Woosh").audio().play_if_silent();
  run(SOUNDSTOP());
}

Sequence MixingScript::SOUNDSTOP() {
  co_await seconds(0.5f);
  find("Woosh").audio().stop();
}

Sequence MixingScript::ItemsMove() {
  // The table only sets the count here. Items and PSTS must each have at least as many entries,
  // since at() throws beyond the end.
  for (std::size_t i = 0; i < std::size(kTablePlaces); ++i) {
    co_await seconds(0.5f);
    jump_onto_table(Items.at(i), PSTS.at(i));
    if (find("Woosh").audio().playing()) continue;
    co_await seconds(0.2f);
    find("Woosh").audio().play();
  }
}

Sequence MixingScript::Saltie() {
  const Object salt = find("salt");
  find("SaltS").audio().play();
  // A stroke lasts 0.5 seconds but the next command follows after 0.3, so strokes overlap. Four
  // shakes take 4 x 0.6 = 2.4 seconds.
  for (int i = 0; i < kSaltShakes; ++i) {
    co_await seconds(0.3f);
    salt.move_y(0.98f, 0.5f);
    co_await seconds(0.3f);
    salt.move_y(1.24f, 0.5f);
  }
  salt.move_x(8, 1);
  find("SaltS").audio().pause();
  // Half of the one-second slide, so the pan answers while the shaker is still leaving.
  co_await seconds(0.5f);

  Dragmix2::PlayEffetcs();
  co_await seconds(1);

  wake(find("Shaving"));
}

// The order of the table decides. With PopSlime and HorseBool both set the result is 19, not 11;
// with no flag set it is 5.
int MixingScript::recipe_entry(const GameManager& game) {
  for (const auto& [flag, entry] : kRecipes) {
    if (game.*flag) return entry;
  }
  return kFlavourEntry;
}

void MixingScript::NextNew() { load_through_loading_screen(recipe_entry(game())); }

}  // namespace gloop
