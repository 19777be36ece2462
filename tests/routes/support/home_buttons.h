#pragma once

#include <set>
#include <string>

namespace gloop {

// Rides along with a route, and fails the test when two home buttons show at once: the corner
// one beside the home button of a scene's end buttons, say.
class HomeButtonWatch {
 public:
  void after_frame();

 private:
  std::set<std::string> reported_;  // by scene
};

}  // namespace gloop
