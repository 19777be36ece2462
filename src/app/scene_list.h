#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace gloop {

// Every scene, in build order.
std::vector<SceneEntry> scene_list();

}  // namespace gloop
