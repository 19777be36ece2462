#pragma once

// The glass bowl that carries the melon through the recipe's three scenes.

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kMelonArt{"slime_recipes/watermelon"};

// Its pivot is the middle of its opening.
Prop melon_bowl(std::string name);
// The four scoops "B0" to "B3", as its next children.
std::array<Prop, 4> add_melon_balls(const Prop& bowl);

}  // namespace gloop
