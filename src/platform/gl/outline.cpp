#include "platform/gl/outline.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace gloop::gl {
namespace {

constexpr int kMargin = 4;  // pixels, for what filtering spreads beyond the edge

struct Range {
  // Starts inside out, so that the first include() sets both ends, and low > high means that
  // nothing was included.
  int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();

  void include(int from, int to) {
    low = std::min(low, from);
    high = std::max(high, to);
  }
};

}  // namespace

Outline Outline::of(const Bitmap& bitmap) {
  const int width = bitmap.width(), height = bitmap.height();
  const std::span pixels(static_cast<const std::uint32_t*>(bitmap.pixels()), width * height);
  // Colours are premultiplied, so a fully transparent pixel is 0 in all its bytes.
  const auto shows = [](std::uint32_t pixel) { return pixel != 0; };

  Range x, y, sum, difference;  // the last two are of x + y and x - y
  for (int line = 0; line < height; ++line) {
    const auto row = pixels.subspan(line * width, width);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), shows).base();
    const int left = std::max(static_cast<int>(first - row.begin()) - kMargin, 0);
    const int right = std::min(static_cast<int>(last - row.begin()) + kMargin, width);
    const int top = std::max(line - kMargin, 0), bottom = std::min(line + 1 + kMargin, height);
    x.include(left, right);
    y.include(top, bottom);
    // The extremes of x + y and x - y over a rectangle lie at its opposite corners.
    sum.include(left + top, right + bottom);
    difference.include(left - bottom, right - top);
  }
  if (x.low > x.high) return {};

  const auto at = [&](int column, int line) {
    return Vec2{static_cast<float>(column) / width, static_cast<float>(line) / height};
  };
  // Each slanted side meets two sides of the box. With x.low 6 and difference.low -20, the line x
  // - y = -20 meets the left side at y = 26.
  return {{at(x.low, y.high), at(x.high, y.high), at(x.high, y.low), at(x.low, y.low)},
          {at(x.low, x.low - difference.low), at(difference.low + y.high, y.high),
           at(sum.high - y.high, y.high), at(x.high, sum.high - x.high),
           at(x.high, x.high - difference.high), at(difference.high + y.low, y.low),
           at(sum.low - y.low, y.low), at(x.low, sum.low - x.low)}};
}

}  // namespace gloop::gl
