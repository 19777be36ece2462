#pragma once

#include <span>

#include "shell/game_manager.h"

namespace gloop {

// One row of a play scene's table: the ColorVal that a recipe's slime has in that scene.
struct RecipeColour {
  bool GameManager::*flag;
  int value;
};

// One more than the highest ColorVal that any table or colour choice gives.
inline constexpr int kSlimeColourCount = 15;

// Writes the value of the last row whose flag is set into ColorVal, and returns ColorVal. With no
// flag set, the colour chosen earlier stays.
inline int choose_slime_colour(std::span<const RecipeColour> table) {
  for (const RecipeColour& row : table) {
    if (game().*row.flag) game().ColorVal = row.value;
  }
  return game().ColorVal;
}

}  // namespace gloop
