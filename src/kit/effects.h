#pragma once

#include "engine/engine.h"

namespace gloop {

// The objects that zembra and praise() play: confetti, stars, sparks, clicks and voices.
void add_effects();

// Like Prop::emits(), for particles that need no play(): they begin with their object.
Prop emit_from_start(const Prop& prop, ParticleStyle style, int order = 0);

// Styles for a scene's own particles. The pictures in kit/fx/ are white, and take any colour.
std::vector<Color> candy_colors();
ParticleStyle sparkle_burst();
// Twinkles that come and go over an area until they are stopped.
ParticleStyle twinkles(Vec2 area, Color color = kWhite);
// Bubbles that rise from a mix while it is stirred.
ParticleStyle stir_bubbles(Vec2 area, Color color = kWhite);
// Soft puffs of steam, smoke or dust that rise until they are stopped.
ParticleStyle puffs(Vec2 area, Color color = kWhite);
// One throw of small bits: crumbs, drops, shavings.
ParticleStyle crumbs(std::vector<Color> colors);

}  // namespace gloop
