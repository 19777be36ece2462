#pragma once

#include "engine/core/object.h"

namespace gloop {

// An area in the plane of its object that a finger can land on: a 2D collider or a soft body. Those
// that run are in Roster<FlatShape>.
class FlatShape {
 public:
  virtual const Object& owner() const = 0;
  // Both in world units.
  virtual bool contains(Vec2 point) const = 0;
  virtual Rect bounds() const = 0;

 protected:
  ~FlatShape() = default;
};

}  // namespace gloop
