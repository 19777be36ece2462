#pragma once

#include <cstdint>
#include <vector>

namespace gloop {

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace gloop
