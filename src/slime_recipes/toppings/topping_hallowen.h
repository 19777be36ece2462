#pragma once

#include "engine/engine.h"

namespace gloop {

// The topping scene of the Halloween and the mermaid slime: each pick on the panel chooses what a
// tap stamps, and the third pick brings "next".
class Toppinghallowen : public Component {
 public:
  Toppinghallowen();

  std::vector<Object> Chrac;     // the toppings' templates, by their buttons' numbers
  std::vector<Object> HalooDot;  // the first is the template of the Halloween dot stamp
  Object pANEL;

  int picks() const { return A; }

  void Topping(int Select);
  void Next();
  void NextMermaid();

  void on_start() override;
  void on_frame() override;

 private:
  Sequence open();

  int A = 0;  // picks so far
};

}  // namespace gloop
