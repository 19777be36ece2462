#pragma once

#include "engine/engine.h"

namespace gloop {

// The last step of the watermelon slime.
class WaterMelongMixing : public Component {
 public:
  WaterMelongMixing() { handle("Next", &WaterMelongMixing::Next); }

  void Next();

  void on_start() override;
  void on_frame() override;
};

// Its mixing bowl: takes the melon and the glitter, and after the stir the chocolate seeds.
class WateremlonMixcol : public Component {
 public:
  enum Ingredient { kMelon, kChocolate, kGlitter };

  std::vector<Object> Layers;  // by Ingredient
  std::vector<Object> Items;   // likewise: the bowls that they come in

  void bring_in(Ingredient next) const;

  void on_trigger_enter(Object item) override;

 private:
  Sequence pour(Object bowl, Ingredient ingredient);
};

}  // namespace gloop
