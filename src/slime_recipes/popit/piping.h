#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The piping step: four bags are filled, tied into one and pressed.
class PipingFill : public Component {
 public:
  static constexpr float kOpeningZoom = 0.74f;  // from which the opening comes to 1

  PipingFill();

  Object cameraaa;
  int A = 0;                      // the bag that is being filled
  int B = 0;                      // presses of the tied bag
  std::array<Sprite, 3> Popfill;  // the tied bag after that many presses

  Sequence Rubber();
  void PipePress();
  void Next() { load_next_scene(); }

  void on_start() override { run(open()); }
  void on_frame() override;

 private:
  Sequence open();
};

// The place where a bowl is poured into the bag whose turn it is.
class PipingCol : public Component {
 public:
  static constexpr float kTilt = 38.17f;  // degrees, of a bowl that pours

  void on_trigger_enter(Object other) override;

 private:
  Sequence pour(Object bowl, int number);
  Sequence gather_bags();
};

}  // namespace gloop
