#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// The hand-slime chooser. Entered afresh it shows the list of slimes; entered with a choice
// (GameManager::SceneShuffle) it pours that slime out of its jar.
class SlimehandStretch : public Component {
 public:
  static constexpr int kBurningSlime = 3;
  static constexpr int kPressedSlime = 8;         // is first mixed by pressing
  static constexpr Vec2 kMaskEnd{-0.45f, 2.33f};  // local

  SlimehandStretch();

  // By slime number: in the jar, its title, the heap on the table, and the strand between them.
  std::vector<Sprite> SlimeIn, SlimeText, SlimeDownnnn, SlimeLongg;
  Object Glowwwww;  // shines while it pours
  Object hath;      // the hand that takes the strand over from the jar

  void Btn(int slime);
  void BtnA(int button);
  void Ho();
  void on_start() override;
  void on_frame() override;

 private:
  void bring_jar(int slime);
  void JarDone();
  void jarBahir();
};

}  // namespace gloop
