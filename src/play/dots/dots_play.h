#pragma once

#include <array>

#include "engine/engine.h"
#include "shared/drag_base.h"

namespace gloop {

// The poking scene: dresses the slime "Color", hands out its dot and moves in on it.
class DotsPlay : public Component {
 public:
  std::vector<Object> dots;    // the dot templates, by ColorVal
  std::vector<Sprite> Colors;  // the slime, by ColorVal
  Object Hand;
  Object b_bg;  // the veil that lifts at the start
  Object Cam;
  std::array<Object, 2> WaterMelonpoke;  // the plain slime, and the watermelon slime

  // The scene's dots play, if it has one.
  static DotsPlay* instance() { return try_find_component<DotsPlay>(); }

  DotsPlay();

  void Next();
  void Btn(int button);

  void on_start() override;
  void on_physics_step() override;

 private:
  Sequence zoom_in();

  bool ch = true;  // the veil is still lifting
};

// Pokes the middle of the slime when it is tapped.
class DotObj : public Touchable, public DragEvents {
 public:
  void on_pointer_down() override;
};

// Follows the finger, and stays wherever it is let go.
class DragDots : public DragBase {
 public:
  DragDots() : DragBase(Cursor::HiddenWhileHeld) {}

 private:
  void let_go() override {}
};

}  // namespace gloop
