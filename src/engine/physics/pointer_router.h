#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace gloop {

// Gives the primary pointer's press, drag and release to the object on which it came down.
class PointerRouter {
 public:
  // Once a frame.
  void route();

 private:
  void press(Vec2 view, int finger);
  void release();
  void tell(void (Component::*callback)()) const;
  bool still_wanted() const;

  // The components of the held object that ran when it was pressed; empty while nothing is held.
  std::vector<std::shared_ptr<Component>> holders_;
  int finger_ = -1;
};

}  // namespace gloop
