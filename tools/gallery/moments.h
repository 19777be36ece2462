#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/playthrough.h"

namespace gloop {

struct SceneMoments {
  std::string scene;
  std::vector<int> frames;  // ascending
};

// Replays the recording without drawing, and picks at most `most` telling frames of each scene: its
// beginning and end, the middles of gestures, and what follows them.
std::vector<SceneMoments> choose_moments(Playthrough& playthrough,
                                         const std::filesystem::path& recording, std::size_t most);

}  // namespace gloop
