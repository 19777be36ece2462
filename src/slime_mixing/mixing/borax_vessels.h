#pragma once

// The two drop targets of the base slime's second half. Each ignores what is not meant for it.

#include "engine/engine.h"

namespace gloop {

// The borax cup: takes the jug, then the borax, and hands over to the spoon.
class CupCol : public Component {
 public:
  Sprite JugSp;    // the jug while it pours
  Sprite BoraxSp;  // the borax while it pours

  void on_trigger_enter(Object item) override;

 private:
  Sequence pour_water(Object jug);
  Sequence pour_borax(Object borax);
};

// The glue bowl: takes water, glue, foam and toothpaste, and after the first stir the borax.
class SlimeBowlCol : public Component {
 public:
  enum Ingredient { kWater, kBorax, kGlue, kFoam, kToothpaste };

  std::vector<Object> Items;         // by Ingredient
  std::vector<Object> VisibleItems;  // the layer that each leaves in the bowl
  Sprite JugSp;                      // the jug while it pours
  Sprite ToothSp;                    // the tube while it pours
  Sprite ShaverSp;                   // the can while it sprays

  void bring_in(Ingredient next) const;

  void on_trigger_enter(Object item) override;

 private:
  Sequence pour_water(Object jug);
  Sequence pour_glue(Object glue);
  Sequence pour_foam(Object can);
  Sequence pour_toothpaste(Object tube);
  Sequence pour_borax(Object cup);
  Sequence fill(Object item, Ingredient layer);
};

// A vessel that is done with pouring takes the middle of the table, with a bounce.
void move_to_middle(const Object& vessel);

}  // namespace gloop
