#pragma once

#include "engine/engine.h"
#include "engine/physics/outline.h"

namespace gloop {

inline constexpr Folder kJellyArt{"play/jelly"};

struct JellyShape {
  Sprite picture;
  Outline outline;
  float firmness = 1;
};

// Indexed by GameManager::JelloSpriteInt.
std::vector<JellyShape> jelly_shapes();

// A new child of the jelly: a face that blinks now and then.
Prop add_jelly_face(const Prop& jelly, int order);

}  // namespace gloop
