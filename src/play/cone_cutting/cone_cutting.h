#pragma once

#include "engine/engine.h"

namespace gloop {

// Two shapes are cut out of a sheet of paper, and then put together.
class ConeCutting : public Component {
 public:
  // How many pieces of paper hold each shape in the sheet.
  static constexpr int kShape1Pieces = 31;
  static constexpr int kShape2Pieces = 32;

  ConeCutting() { handle("Next", &ConeCutting::Next); }

  int A = 0;          // pieces tagged "Piece" that have been cut
  int B = 0;          // likewise "Piece1"
  bool NewA = false;  // the first shape is free, and waits for the second
  bool NewB = false;  // the other way round

  void Next() { load_next_scene(); }
  void on_start() override;
  void on_frame() override;

 private:
  void finish();

  Object Cutter, paper, Shape1, Shape2, next;
};

// On the cutter: cuts away every piece that enters its trigger.
class CutterCol : public Component {
 public:
  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
