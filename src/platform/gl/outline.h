#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "platform/gl/bitmap.h"

namespace gloop::gl {

// An eight-sided fence around all that shows of a picture: a box with its corners cut off at 45
// degrees. Points are 0 to 1 across the picture, y from the top, and go round from the lower left
// as those of Painter::quad() do.
struct Outline {
  static Outline of(const Bitmap& bitmap);

  std::array<Vec2, 4> box{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  std::array<Vec2, 8> octagon{{{0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 0}}};
};

}  // namespace gloop::gl
