#pragma once

#include "edible/edible_step.h"

namespace gloop {

// The candy pot: sugar, syrup, a stir, a colour and another stir. The lists from AllBottles on
// hold one entry for each colour.
class SugarMixScript : public EdibleStep {
 public:
  bool Ani = false;               // the first stir has begun
  bool Ani1 = false;              // the second has
  std::vector<Object> Allobjs;    // what the first mix replaces
  std::vector<Object> Colorobjs;  // what the second does
  Object Panel;                   // the choice of colours
  Object MainBottle;              // its child 0 is the cap, and child 1 the stream
  std::vector<Sprite> AllBottles;
  std::vector<Sprite> AllBottlesCap;
  std::vector<Color> Part;         // the paint of the stream
  std::vector<Sprite> BowlColors;  // the puddle that it leaves
  std::vector<Object> colorsani;   // the coloured mix

  SugarMixScript() { handle("clickBottle", &SugarMixScript::clickBottle); }

  void clickBottle(int Select);
  void Next() override;
  void on_start() override;
};

// On the pot: pours what is dropped on it. Its children 1, 2 and 4 are the poured layers.
class SugarMixCol : public Component {
 public:
  Sprite SugarSp;  // the sugar bag, open

  void on_trigger_enter(Object item) override;

 private:
  struct Ingredient;
  Sequence pour(Object item, Ingredient ingredient);
};

}  // namespace gloop
