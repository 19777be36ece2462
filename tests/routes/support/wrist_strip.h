#pragma once

#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Rides along with a route, and fails the test for each press that comes down in the strip along
// the bottom edge of the view, where a wrist rests, or on a thing that sits in it: whatever a child
// must press has a part big enough to touch above the strip.
// A few places are fixed where they are; wrist_strip.cpp names them, each with its reason.
class WristStripWatch {
 public:
  // Off for tests that leave things in awkward places on purpose.
  bool watching = true;

  // A finger comes down here, before the next frame.
  void pressed(Vec2 point);

 private:
  std::set<std::string> reported_;  // by scene and path
};

}  // namespace gloop
