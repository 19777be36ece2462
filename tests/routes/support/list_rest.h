#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

// Rides along with a route, and fails the test when a list at rest shows an item cut by its window
// or by the edge of the view, or one that takes presses in the strip along the bottom edge where a
// wrist rests. An item is either whole, or a peeking edge: a tile of which no picture or text
// shows.
class ListRestWatch {
 public:
  void after_frame();

  struct Look {
    Rect window;   // the list's window in the view
    Vec2 content;  // where its content is
    std::vector<Vec2> items;
  };

 private:
  std::map<std::string, Look> last_;  // by scene and path of the list
  std::set<std::string> reported_;
};

}  // namespace gloop
