#pragma once

// The melon, and the glass bowl that carries it through the recipe's three scenes.

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kMelonArt{"slime_recipes/watermelon"};

// The lower half of the melon. Its pivot is the middle of the cut, and its children are the holes
// that the four scoops leave.
Prop half_melon(std::string name);

// Its pivot is the middle of its opening.
Prop melon_bowl(std::string name);
// The four scoops "B0" to "B3", as its next children.
std::array<Prop, 4> add_melon_balls(const Prop& bowl);

}  // namespace gloop
