#pragma once

#include "engine/engine.h"

namespace gloop {

// Fades the title out and leads on. The rubbing is DragNew's.
class Cleaning : public Component {
 public:
  Cleaning() { handle("Next", &Cleaning::Next); }

  Object b_bg;      // the title's picture
  Object Textk;     // and its words
  bool ch = false;  // they are fading

  void Next() { load_next_scene(); }

  void on_start() override { run(intro()); }
  void on_physics_step() override;

 private:
  Sequence intro();
};

// The bin: takes whatever enters, and makes way for the duster when all the litter is in.
class Coliision : public Component {
 public:
  static constexpr int kLitter = 10;
  static constexpr Vec2 kDropPoint{4.38f, 3.12f};  // below the litter's parent
  static constexpr int kInsideOrder = 4;

  int Coll = 0;         // pieces taken
  bool Deduct = false;  // the duster has been called

  void on_trigger_enter(Object other) override;
  void on_frame() override;

 private:
  static Sequence drop(Object piece);
};

}  // namespace gloop
