#pragma once

#include "engine/engine.h"

namespace gloop {

// The glitter bowl. GameManager::FlavColor counts the colours that have been poured.
class Gliscript : public Component {
 public:
  Gliscript() { handle("Next", &Gliscript::Next); }

  std::vector<Sprite> Bottles;  // by colour: what the colour bottle holds
  std::vector<Vec2> PSTS;       // [0]: where the colour bottle and the jug wait

  void Next();

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
