#pragma once

#include "engine/engine.h"

namespace gloop {

// The unicorn is put together from a list of pieces, and then comes to life.
class horsecomplete : public Component {
 public:
  horsecomplete();

  Object horseANIII;  // the living unicorn; inactive until Next

  void on_start() override;

  Sequence Next();
  // 1: the Playroom, 2: the selection hub, 3: the store page.
  void Btnss(int Select);
  void UnicornFlyBtn();
};

}  // namespace gloop
