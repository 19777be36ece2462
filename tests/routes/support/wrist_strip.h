#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/engine.h"

namespace gloop {

// Rides along with a route, and fails the test for each press that comes down in the strip along
// the bottom edge of the view, where a wrist rests, or on a thing that sits in it: whatever a child
// must press has a part big enough to touch above the strip.
// A thing that a finger let go there may be picked up there again, so long as it has not moved
// since. A few places are fixed where they are; wrist_strip.cpp names them, each with its reason.
class WristStripWatch {
 public:
  // Off for tests that leave things in awkward places on purpose.
  bool watching = true;

  // A finger comes down here, before the next frame.
  void pressed(Vec2 point);
  // A finger lifts here, before the next frame.
  void lifted(Vec2 point);

 private:
  // What a finger let go where it lay: a child who put it low may pick it up there.
  struct LetGo {
    Object object;
    Vec3 position;
  };

  std::set<std::string> reported_;  // by scene and path
  std::vector<LetGo> let_go_;
  LetGo pressed_;  // the last thing a finger came down on, and where it was
};

}  // namespace gloop
