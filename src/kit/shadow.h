#pragma once

#include "engine/engine.h"

namespace gloop {

// The soft shadow under its object's picture. It shows only while the object stands upright and
// still, and not while it is carried, hops or pours. Add it after the picture.
class Shadow : public Drawable {
 public:
  Shadow();

  void on_frame() override;
  void draw(Painter& painter) const override;

 private:
  Sprite picture_;
  Vec3 last_position_;
};

}  // namespace gloop
