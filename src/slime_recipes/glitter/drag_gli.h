#pragma once

#include "shared/drag_base.h"

namespace gloop {

// The drag of the seven things in the glitter box. An item's tag is the name of its place, whose
// highlight runs while the item is held and whose first child is the item once it lies there.
class DragGli : public DragBase {
 public:
  DragGli() : DragBase(Cursor::HiddenWhileHeld) {}

 private:
  void picked_up() override;
  void let_go() override;

  void put_in(const Object& place) const;
  void turn(bool held) const;
};

}  // namespace gloop
