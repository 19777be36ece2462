#pragma once

// What the four scenes of the pop-it recipe have in common.

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kPopitArt{"slime_recipes/popit"};

// One of the four colours, and the bowl in which it is made.
struct PopColour {
  std::string name;  // of its bottle; with "I" of its poured layer, with "Ani" of its kneaded mix
  std::string palette;
  Color paint;
  float bowl_x;
  float bottle_x;  // where the bottle pours
};

// Indexed by the number of the bowl.
inline const std::array<PopColour, 4> kPopColours{{
    {"Yellow", "yellow", rgb(0xffd23f), 3.13f, 3.82f},
    {"Red", "red", rgb(0xff5a5f), 0.87f, 1.77f},
    {"Green", "green", rgb(0x74dd55), -1.4f, -0.46f},
    {"Blue", "blue", rgb(0x45c2ff), -3.67f, -2.92f},
}};
inline constexpr int kPopBowls = 4;

// Indexed by GameManager::JelloEye.
inline std::vector<Sprite> popit_faces() {
  return kPopitArt.variants("face",
                            std::array{"happy", "hearts", "stars", "cool", "wink", "lashes"});
}

}  // namespace gloop
