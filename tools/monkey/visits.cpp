/*
 * Replays recorded routes, first to note which frames they spend in each scene, and later to bring
 * a Recorder to one of those frames. Both sides go by frame_count(), so their frame numbers agree.
 */
#include "monkey/visits.h"

#include <fstream>

#include "engine/engine.h"

namespace gloop {

namespace fs = std::filesystem;

std::map<std::string, std::vector<Visit>> visits_of(const std::vector<fs::path>& routes) {
  std::map<std::string, std::vector<Visit>> visits;
  for (const fs::path& route : routes) {
    Playthrough playthrough;
    int scenes_seen = 0;
    playthrough.after_frame = [&] {
      std::vector<Visit>& here = visits[scene_name()];
      const int scenes = playthrough.world().scenes_loaded();
      // A change in the number of loads starts a visit, not a change of name, so a scene that is
      // loaded again gets a second one.
      if (std::exchange(scenes_seen, scenes) != scenes) here.push_back({route, frame_count()});
      here.back().last_frame = frame_count();
    };
    playthrough.replay(route);
  }
  return visits;
}

std::unique_ptr<Recorder> replay_until(const fs::path& route, int frame) {
  std::ifstream file(route);
  std::string line;
  if (!std::getline(file, line) || !line.starts_with("seed ")) {
    throw std::runtime_error(route.string() + " is not a recording");
  }
  const auto number = [&] { return std::stoull(line.substr(line.find(' '))); };
  auto recorder = std::make_unique<Recorder>(number());
  while (frame_count() < frame && std::getline(file, line)) {
    if (line.starts_with("frames ")) {
      // The target can fall inside a line: at frame 100 with target 105, "frames 12" runs only 5.
      for (auto left = number(); left > 0 && frame_count() < frame; --left) recorder->frame();
    } else {
      recorder->perform(line);
    }
  }
  return recorder;
}

}  // namespace gloop
