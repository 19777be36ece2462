/*
 * Fits a rectangle of the view's proportions into the centre of a window, and maps window points
 * back into view coordinates.
 */
#include "platform/window/letterbox.h"

namespace gloop {

Letterbox Letterbox::in_window(int window_width, int window_height) {
  const float scale = std::min(window_width / kView.width(), window_height / kView.height());
  // At least one pixel, so that to_view() never divides by zero in a tiny window.
  const int width = std::max(1, static_cast<int>(std::lround(kView.width() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(kView.height() * scale)));
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

Vec2 Letterbox::to_view(Vec2 point) const {
  return {blend(kView.left, kView.right, (point.x - left) / width),
          blend(kView.top, kView.bottom, (point.y - top) / height)};
}

}  // namespace gloop
