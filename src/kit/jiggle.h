#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// For what has no part in a step but begs to be touched: its picture squashes under a press,
// springs back, and makes one of its sounds.
class Jiggle : public Touchable {
 public:
  explicit Jiggle(std::vector<Sound> sounds) : sounds_(std::move(sounds)) {}

  void on_create() override;
  void on_pointer_down() override;

 private:
  Sequence spring();

  std::vector<Sound> sounds_;
};

// The sounds of slime under a finger.
std::vector<Sound> squishes();

}  // namespace gloop
