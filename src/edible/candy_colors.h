#pragma once

// The colours that the candy pot offers, indexed by GameManager::Eadblecolor.

#include <array>
#include <string_view>

#include "engine/core/geometry.h"

namespace gloop {

// Their palettes; a picture baked with the group @candy exists once for each.
inline constexpr std::array<std::string_view, 6> kCandyLooks = {"pink",   "blue",   "green",
                                                                "yellow", "purple", "orange"};

// The base colours of those palettes, for tinting white pictures and particles.
inline constexpr std::array<Color, kCandyLooks.size()> kCandyTints = {
    rgb(0xff6fb7), rgb(0x45c2ff), rgb(0x74dd55), rgb(0xffd23f), rgb(0xa684ff), rgb(0xff9a3d)};

}  // namespace gloop
