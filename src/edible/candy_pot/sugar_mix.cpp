/*
 * Runs the candy pot as a chain in which each poured ingredient brings in the next item or tool. A
 * drop on the pot looks up a row of a table and starts a timed sequence from it, while a tap on
 * the colour panel prepares the bottle and the second stir.
 */
#include "edible/candy_pot/sugar_mix.h"

#include "edible/drag_eadible.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kRollingEntry = 33;  // of the loading screen's table

}  // namespace

void SugarMixScript::on_start() { game().Eadblecolor = 0; }

// Select indexes five parallel lists with at(), so a number without an entry in one of them
// throws.
void SugarMixScript::clickBottle(int Select) {
  zembra::click();
  game().Eadblecolor = Select;
  find("ColorIn").sprite().set(BowlColors.at(Select));
  Panel.deactivate();
  MainBottle.sprite().set(AllBottles.at(Select));
  MainBottle.child(0).sprite().set(AllBottlesCap.at(Select));
  MainBottle.move_x(1.621f, 1).ease(Ease::OutBack);
  MainBottle.child(1).particles().style.colors = {Part.at(Select)};
  // The tool works on whatever its Fani holds, so this decides which coloured mix the second stir
  // reveals.
  find("Mixer3").get<DragEadible>().Fani = colorsani.at(Select);
}

void SugarMixScript::Next() { load_through_loading_screen(kRollingEntry); }

struct SugarMixCol::Ingredient {
  std::string_view name;
  Vec2 point;
  float tilt;
  int layer;   // a child of the pot
  int stream;  // a child of the item
  std::string_view follower;
  float follower_x;
};

void SugarMixCol::on_trigger_enter(Object item) {
  static constexpr Ingredient kIngredients[] = {
      {"sugar", {-0.65f, 1.86f}, kPourTilt, 1, 0, "Corn", 2},
      {"Corn", {-0.65f, 1.86f}, kPourTilt, 2, 0, "Mixer2", 2.5f},
      {"ColoBottle", {-1.6f, 1.35f}, 100, 4, 1, "Mixer3", 2.5f},
  };
  for (const Ingredient& ingredient : kIngredients) {
    if (item.name() == ingredient.name) run(pour(item, ingredient));
  }
}

// Both parameters are taken by value, because the trigger handler returns while this sequence is
// still waiting.
Sequence SugarMixCol::pour(Object item, Ingredient ingredient) {
  tip_over(item, ingredient.point, ingredient.tilt);
  co_await seconds(1);

  if (ingredient.name == "sugar") item.sprite().set(SugarSp);
  if (ingredient.name == "ColoBottle") item.child(0).hide();
  grow(object().child(ingredient.layer));
  play_stream(item.child(ingredient.stream));
  co_await seconds(3);

  praise();
  send_out(item);
  // Comes four seconds after the drop: one for tipping and three for pouring.
  slide_in(ingredient.follower, ingredient.follower_x, Ease::InOutBack);
}

}  // namespace gloop
