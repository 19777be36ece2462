#pragma once

#include "play/football/football_scene.h"

namespace gloop {

inline constexpr Folder kFootballArt{"play/football"};

// Builds the set of the penalty kicks, switched off, and the slime ball; and hands them to `scene`.
void add_stadium(FootballScene& scene);

}  // namespace gloop
