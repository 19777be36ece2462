#pragma once

#include "engine/core/geometry.h"

namespace gloop {

// The largest rectangle of the view's shape in the middle of a window, in the window's pixels.
struct Letterbox {
  int left = 0, top = 0, width = 1, height = 1;

  static Letterbox in_window(int window_width, int window_height);
  // Where a point of the window (y down) lies in the view. On the bars it lies outside kView.
  Vec2 to_view(Vec2 point) const;
};

}  // namespace gloop
