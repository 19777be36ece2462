#pragma once

// Headlines, and name plates for the things that a child chooses between.

#include <string>

#include "engine/engine.h"

namespace gloop {

// Large white letters with a pink outline.
constexpr TextStyle headline(float size) {
  return {.size = size, .color = kWhite, .outline = rgb(0xd63384)};
}

// Adds a white name plate at the given height of a tile or door.
void add_caption(Prop parent, std::string words, float y, int order);
// Gives `tile` its picture and a caption on its lower edge; this takes three sorting orders.
Prop dress_tile(Prop tile, Sprite picture, std::string words, int order);

}  // namespace gloop
