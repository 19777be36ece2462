#pragma once

// What the two glitter scenes share: the jars that are shaken in one are poured in the other.

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kGlitterArt{"slime_recipes/glitter"};

// One for each jar, in their order.
inline constexpr std::array<std::string_view, 4> kGlitterPalettes{"green", "yellow", "blue", "red"};
inline constexpr std::array<Color, 4> kGlitterColors{rgb(0x5fd048), rgb(0xffc61f), rgb(0x35b4ff),
                                                     rgb(0xff5a5f)};

// Where a cap sits, from its jar's pivot.
inline constexpr Vec2 kCapOnJar{0.001f, 1.289f};

}  // namespace gloop
