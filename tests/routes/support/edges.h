#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Rides along with a route, and fails the test when something that can be touched has come to rest
// cut by an edge of the view: what waits in view stands whole, and what slides in comes from out
// of view whole.
class EdgeWatch {
 public:
  void after_frame();

 private:
  struct Seen {
    Vec2 pivot;
    int since;  // the frame from which it has stood there
  };
  std::map<std::string, Seen> seen_;  // by scene and path
  std::set<std::string> reported_;
};

}  // namespace gloop
