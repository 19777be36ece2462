#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Dusting the table with sugar, so that the slime will not stick to it.
class Sugarmixing : public EdibleStep {
 public:
  Object MainSugar;      // the pack; its child 0 is the stream, and its clip shakes it out
  Sprite SugarLayer;     // the pack, open
  Object SuagarInTable;  // the sugar on the table

  Sugarmixing() { handle("ClickSugar", &Sugarmixing::ClickSugar); }

  void ClickSugar();
};

}  // namespace gloop
