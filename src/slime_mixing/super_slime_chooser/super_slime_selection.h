#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace gloop {

// The choice of a bowl for the super-slime scene.
class SuperSlimeSelection : public Component {
 public:
  static constexpr int kFreeBowls = 2;
  // The score, in the preference "LevelNumber1", at which each of the other bowls unlocks.
  static constexpr std::array kUnlockScores{1000, 1400, 2000,  2500,  3200,
                                            4000, 5000, 10000, 15000, 20000};

  SuperSlimeSelection();

  std::vector<Object> Items;  // the bowls
  std::vector<Object> Locks;  // one for each bowl that is not free

  void Btn(int Select);
  void H();
  void on_start() override;
  void on_frame() override;

 private:
  Sequence SceneLoad();
};

}  // namespace gloop
