#pragma once

#include "engine/engine.h"

namespace gloop {

// The glitter bowl's trigger. It knows its items by their tags: the colour bottle ("Tag1"), which
// comes four times, the jug, the glue, the scoop and the borax ("Tag2" to "Tag5").
class bowlcol : public Component {
 public:
  bowlcol() { handle("done", &bowlcol::done); }

  // Fills the colour bottle again.
  void done() { Mask.set_local_position({}); }

  void on_start() override { run(find_objects()); }
  void on_trigger_enter(Object item) override;

 private:
  struct Ingredient;

  Sequence find_objects();
  Sequence pour_colour(Object bottle);
  Sequence pour(Object item, Ingredient ingredient);
  void drain() const;

  Object Mask;                                  // the level in the colour bottle
  Object Green, yellow, Blue, Red;              // the layers of the colours,
  Object Water, Layer1, GlueL, BoraxL;          // and of the jug, glue, scoop and borax
  Object Waterjug, Glue, SpoonA, Borax, Spoon;  // the items that follow the colours
  Object Cap;                                   // of the colour bottle
  Object Hitpart;                               // sparks
};

}  // namespace gloop
