#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/recording.h"

namespace gloop {

// The stay of a recorded route in one scene.
struct Visit {
  std::filesystem::path route;
  int first_frame = 0;
  int last_frame = 0;
};

// Replays the routes, and gives their visits by the name of the scene.
std::map<std::string, std::vector<Visit>> visits_of(
    const std::vector<std::filesystem::path>& routes);

// Replays a route until that frame has run, into a recorder that can go on from there.
std::unique_ptr<Recorder> replay_until(const std::filesystem::path& route, int frame);

}  // namespace gloop
