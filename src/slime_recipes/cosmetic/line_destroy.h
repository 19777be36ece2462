#pragma once

#include "engine/engine.h"

namespace gloop {

// The cosmetic slime begins with a line to trace. When enough of its pieces are gone, the buttons
// for the items come.
class LineDestroy : public Component {
 public:
  Object LineColliders;  // the parent of the pieces
  Object Liness;         // the drawn line
  Object hand;
  Object StretchSound;

  void on_start() override;
  void on_physics_step() override;

 private:
  void finish(const Object& last_piece) const;
};

}  // namespace gloop
