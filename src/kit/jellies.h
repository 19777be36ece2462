#pragma once

// Jellies to throw about, the room that keeps them in view, and things to throw them at.

#include "engine/engine.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics_2d.h"

namespace gloop {

inline constexpr float kJellyFloor = -2.5f;
inline constexpr float kJellyDropY = 4.5f;  // out of sight, and below the ceiling
// From the view's sides to the walls: a jelly pressed flat against a wall bulges a little past
// its body, and should still show whole.
inline constexpr float kJellyWallGap = 0.15f;

// The floor, the walls just inside the view's sides, and a ceiling above it. A jelly that rises
// meets a ceiling of its own just inside the view's top (make_jelly).
void add_jelly_room();

// Makes `prop` a soft body with a shadow on the floor. It gives `squeak` when it is touched, and
// squishes when it lands. `face` is a child with a picture. However hard it is thrown, it turns
// back just inside the top of the view.
Prop make_jelly(const Prop& prop, Sprite picture, Outline edge, const Object& face, Sound squeak);

// Gives `prop` a round 2D trigger. It swells, sparkles and sounds when something enters.
Prop jelly_target(const Prop& prop, float radius, Sound sound);

}  // namespace gloop
