#pragma once

#include <map>
#include <string>

#include "engine/core/geometry.h"

namespace gloop {

// Follows things from one look to the next, and tells for how long each has stood still.
class Stillness {
 public:
  // Notes where the thing shows now, and gives the frames for which it has stood there.
  int frames_still(const std::string& name, Vec2 pivot);
  // Forgets whatever this look did not note, and begins the next.
  void end_look();

 private:
  struct Seen {
    Vec2 pivot;
    int since;  // the frame from which it has stood there
  };
  std::map<std::string, Seen> last_, now_;  // by scene and path
};

}  // namespace gloop
