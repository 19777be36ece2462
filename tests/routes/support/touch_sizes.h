#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Rides along with a route, and fails the test for each thing that is too small for a small finger.
// Things are judged only while they are wholly in view and keep their size, since many pop up.
class TouchSizeWatch {
 public:
  void after_frame();

 private:
  std::map<std::string, Vec2> suspects_;  // too small at the last look, by scene and path
  std::set<std::string> reported_;
};

}  // namespace gloop
