#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/object.h"

#include "routes/support/stillness.h"

namespace gloop {

// Rides along with a route, and fails the test when something that can be touched has come to rest
// cut by an edge of the view: what waits in view stands whole, and what slides in comes from out
// of view whole.
class EdgeWatch {
 public:
  void after_frame();

 private:
  struct Pictures;
  void gather(const Object& object, const std::string& name, Pictures& pictures);
  std::optional<Rect> whole_picture(const Object& object, const std::string& name);

  Stillness stillness_;
  std::set<std::string> reported_;
};

}  // namespace gloop
