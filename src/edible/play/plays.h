#pragma once

// The ways of playing with an edible slime. `look` is the slime's palette.

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kEdiblePlay{"edible/play"};

struct Play {
  // One picture of the play's miniature on the chooser.
  struct Part {
    Sprite picture;
    Vec2 at;
    float scale;
  };

  Prop set;                     // all of its objects are below this one
  std::vector<Part> miniature;  // back to front
};

Play pull_play(std::string_view look);
Play two_hand_play(std::string_view look);
Play poke_play(std::string_view look);
Play racket_play(std::string_view look);
Play print_play(std::string_view look);
Play line_play(std::string_view look);

}  // namespace gloop
