#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// A piping bag over the mould. While the screen is pressed anywhere, it goes along its path and
// the mask lets more of the slime show.
class PipingDown : public Component {
 public:
  static constexpr float kCutoffStep = 0.001f;  // in each frame of piping

  explicit PipingDown(Object mask) : NewMask(mask) {}

  Object NewMask;

  void on_frame() override;
};

// The mould step: four rows are piped one after the other, and then the pop-it gets a face.
class PopFinal : public Component {
 public:
  static constexpr float kFreshCutoff = 0.331f;  // at which nothing of a row shows yet

  PopFinal();

  std::array<Object, 4> Pops;  // the rows
  std::array<Object, 4> Begs;  // their piping bags
  Object MaskNew;
  std::vector<Sprite> Emojissss;     // the faces to choose from
  std::array<Object, 2> EmojiItems;  // the face on the pop-it, and the choice of faces
  Object popObj;                     // the whole pop-it

  // The ends of the four rows.
  void Ist();
  void Second() { go_on_from(1); }
  void Third() { go_on_from(2); }
  void Fourth();

  Sequence Emojiselect(int Select);
  void Next();
  void on_frame() override;

 private:
  void finish_row(int row);
  void go_on_from(int row);
};

}  // namespace gloop
