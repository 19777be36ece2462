#pragma once

// Headlines, scores, and name plates for the things that a child chooses between.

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

// Makes `offer` grow in, so that a second tap on the button that led here chooses nothing on it.
Prop grow_in(const Prop& offer);

struct Readout {
  std::string name;  // of the label
  Vec2 at;           // on the plate
  TextStyle style;
  std::string text = {};
};
// Makes `plate` a plate in front of the scene that shows a score or a time. Gives its label.
Prop add_readout(const Prop& plate, Sprite picture, const Readout& readout);

}  // namespace gloop
