#pragma once

#include "engine/engine.h"

namespace gloop {

// The first step of the Halloween, mermaid and chocolate recipes: a bowl and a spoon jump in, and
// the next button leaves by the recipe's own exit.
class Halomixing : public Component {
 public:
  Halomixing();

  std::vector<Object> Items;  // the two that jump in
  std::vector<Vec2> MoveStp;  // where they land

  void Next();         // Halloween
  void NextMermaid();  // mermaid
  void NextMerMaid();  // chocolate, whatever its name says

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
