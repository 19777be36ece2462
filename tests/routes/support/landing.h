#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Rides along with a route, and fails the test when a next button, an end button or a praise badge
// has come to rest over something else that is drawn: a prop, a person or a control. Only the
// backdrop and the effects (sparkles, confetti, the hint hand) may lie under or over it.
class LandingWatch {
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
