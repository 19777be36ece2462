#pragma once

#include <vector>

#include "engine/physics/shape_match.h"

namespace gloop {

// Whether two sides of a jelly's outline cut through each other.
inline bool crosses_itself(const std::vector<Vec2>& ring) {
  const auto at = [&](std::size_t i) { return ring[i % ring.size()]; };
  const auto parts = [&](std::size_t side, std::size_t other) {
    const Vec2 along = at(side + 1) - at(side);
    return cross(along, at(other) - at(side)) * cross(along, at(other + 1) - at(side)) < 0;
  };
  for (std::size_t i = 0; i < ring.size(); ++i) {
    for (std::size_t j = i + 2; j < ring.size(); ++j) {
      if (parts(i, j) && parts(j, i)) return true;
    }
  }
  return false;
}

}  // namespace gloop
