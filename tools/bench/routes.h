#pragma once

#include <filesystem>
#include <vector>

namespace gloop {

// Replays each recording, once without drawing and once drawing every `stride`th frame and each
// first frame of a scene, and prints the times of each scene and the worst of them.
void time_routes(const std::vector<std::filesystem::path>& recordings, int stride);

}  // namespace gloop
