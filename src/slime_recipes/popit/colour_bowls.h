#pragma once

// The three things that are carried to the bowls of the colour step.

#include <array>

#include "engine/engine.h"

namespace gloop {

// The slime pot: fills the bowl whose turn it is, and after the last brings the colours in.
class BowlSlime : public Component {
 public:
  static constexpr float kTilt = 80;  // degrees, while it pours

  std::array<Vec2, 4> PStsBowl;  // where it pours into each bowl
  std::array<Vec2, 4> PStsMask;  // the local place of "Mask" once that bowl is full
  std::array<Object, 4> Items;   // the colour bottles, waiting above the view
  Vec3 OriPST;                   // where it stands between pours

  void on_start() override { OriPST = object().position(); }
  void on_trigger_enter(Object other) override;

 private:
  Sequence pour(Object bowl, int number);
  Sequence make_way_for_colours();
};

// A colour bottle: pours into its own bowl only.
class ColorCol : public Component {
 public:
  void on_trigger_enter(Object other) override;

 private:
  Sequence pour(Object bowl, int number);
};

// Kneads the bowl that the hand is over. DragNew1 has it switched on while the hand is held.
class HandCol : public Component {
 public:
  void on_trigger_stay(Object other) override;
  void on_trigger_exit(Object other) override;
  // Letting go counts as leaving every bowl.
  void rest();
};

}  // namespace gloop
