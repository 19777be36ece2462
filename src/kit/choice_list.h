#pragma once

#include "engine/engine.h"

namespace gloop {

// A scrolling shelf of pictures to choose from.
struct Choices {
  std::vector<Sprite> pictures;
  Object target;
  std::string message;  // sent with the choice's number
  int first_number = 0;
  int lanes = 1;  // columns of an upright shelf, rows of a lying one
};

// Puts the shelf below `panel`, centred on its pivot; it scrolls along its longer side. The scroll
// view is named `name` and the buttons "Choice" + their number. The last choice stays marked.
// A shelf shelf_length(n) long shows n whole tiles wherever it rests, with arrows at its ends while
// more lies beyond them.
inline constexpr float kChoiceCell = 1.4f;  // a tile and room around it
constexpr float shelf_length(int tiles) { return kChoiceCell * static_cast<float>(tiles) + 0.1f; }
Prop choice_list(const Prop& panel, std::string name, Vec2 size, const Choices& choices);

// Shortens the shelf's panel, or lets it grow again, so that it leaves no empty cells beside the
// tiles that are still there. The tiles are those that are active.
void fit_shelf(const Prop& shelf);

// A rounded, white-rimmed panel of any size.
Prop add_panel(const Prop& prop, Vec2 size, int order, Color color = rgb(0xfff1f8));

}  // namespace gloop
