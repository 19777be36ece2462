#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kDeformArt{"play/deform"};
inline constexpr int kDeformLooksScene = 44;
inline constexpr int kDeformToyScene = 45;

// By the number of their buttons.
inline constexpr std::array kDeformLooks{"chick", "pig",   "frog",    "penguin", "strawberry",
                                         "tiger", "panda", "monster", "melon",   "beach"};

// The list from which the squeeze toy's look is chosen.
class DeformSelection : public Component {
 public:
  DeformSelection();

  Object ClickSound;

  void SelectColors(int Select);
  void Home();
  void Next() {}

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
