#pragma once

#include <map>
#include <set>
#include <string>

#include "routes/support/stillness.h"

namespace gloop {

// Rides along with a route, and fails the test when a next button, an end button or a praise badge
// has come to rest over something else that is drawn: a prop, a person or a control. Only the
// backdrop and the effects (sparkles, confetti, the hint hand) may lie under or over it, and what
// passes by quickly.
class LandingWatch {
 public:
  void after_frame();

 private:
  Stillness stillness_;
  std::map<std::string, Vec2> last_seen_;  // where each thing showed at the last look
  std::set<std::string> reported_;
};

}  // namespace gloop
