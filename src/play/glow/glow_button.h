#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The bulb: each tap switches between day and a glowing night.
class Glowbtnscript : public Touchable {
 public:
  std::array<Sprite, 2> Bulbs;  // while the glow is on, and while it is off
  Object Black;                 // darkens what lies behind the glowing things
  Object Cam;                   // carries the CameraBloom

  void on_pointer_down() override;

 private:
  int A = 0;  // taps since the glow was last switched off
};

}  // namespace gloop
