#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Along the bottom edge of the view, where a wrist rests: what a child must press stays above it.
inline constexpr float kWristStrip = 0.6f;

// Rides along with a route, and fails the test for each thing that is too small for a small finger.
// Things are judged only while they are wholly in view and keep their size, since many pop up.
class TouchSizeWatch {
 public:
  void after_frame();

 private:
  std::map<std::string, Vec2> suspects_;  // too small at the last look, by scene and path
  std::set<std::string> reported_;
};

// Rides along with a route, and fails the test when a press that led out of a scene was on a thing
// that reaches into the strip along the bottom edge where a wrist rests.
class WristWatch {
 public:
  // The hand's finger comes down here, before the next frame.
  void pressed(Vec2 point);
  // The back key: what leaves the scene now is the key, not the last press.
  void back_pressed() { last_.reset(); }
  void after_frame();

 private:
  struct Press {
    std::string what;  // scene and path
    float bottom;      // of the thing's press area
    int scene;         // World::scenes_loaded() then
    int frame;
  };
  std::optional<Press> last_;
};

}  // namespace gloop
