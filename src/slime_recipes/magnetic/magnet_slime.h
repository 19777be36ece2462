#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// Runs the magnet play.
class MagnetSlime : public Component {
 public:
  MagnetSlime() { handle("Btn", &MagnetSlime::Btn); }

  std::array<Object, 2> Slimesss;  // the slime that clings to each magnet

  // An EndButton; here "home" is the activity hub.
  void Btn(int Select);

  void on_start() override;
  void on_frame() override;
};

// While any magnet is held, these point their magnet's top at the finger, within a window of
// angles. The first turns "Magnet2" along with its own.
class LookAt2D : public Component {
 public:
  void on_frame() override;
};

class LookAt2D1 : public Component {
 public:
  void on_frame() override;
};

}  // namespace gloop
