#pragma once

#include "engine/core/component.h"

namespace gloop {

// What the object's descendants draw is cut off at a rectangle around its pivot. The cut is always
// upright in the view, and one inside another shows what both share.
class ClipArea : public Component {
 public:
  explicit ClipArea(Rect local = {}) : area(local) {}

  Rect area;
};

}  // namespace gloop
