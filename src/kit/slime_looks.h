// Which variant of a slime picture to show. A look is the name of a palette of the group @slimes
// in assets/palettes.txt; a picture baked with that group exists once for every look.
#pragma once

#include <array>
#include <string_view>

#include "shell/game_manager.h"

namespace gloop {

// The plain flavours, indexed by GameManager::ColorVal as the flavour choice leaves it.
inline constexpr std::array<std::string_view, 7> kFlavourLooks = {
    "blue", "pink", "green", "yellow", "purple", "orange", "red"};
// The toilet slime in each of those flavours.
inline constexpr std::array<std::string_view, 7> kToiletLooks = {
    "toilet_blue",   "toilet_pink",   "toilet_green", "toilet_yellow",
    "toilet_purple", "toilet_orange", "toilet_red"};

// The ready-made slimes of the hand-slime chooser, indexed by GameManager::HandActivityNumber.
// Number 3 is the one that burns; number 8 is mixed by pressing.
inline constexpr std::array<std::string_view, 9> kHandSlimeLooks = {
    "green", "galaxy", "glitter", "lava", "mermaid", "watermelon", "frozen", "chocolate", "pink"};

// The bowls of the super-slime chooser, indexed by GameManager::SuperSlimeInt.
inline constexpr std::array<std::string_view, 13> kSuperSlimeLooks = {
    "galaxy",   "glitter",   "mermaid",   "watermelon", "lava",  "frozen", "floral",
    "magnetic", "halloween", "chocolate", "cosmetic",   "green", "yellow"};

// The look of the slime that the child has just made: the recipe's own, else the flavour chosen.
// Where several recipe flags are set, the play scenes' order decides.
inline std::string_view current_slime_look(const GameManager& game) {
  if (game.WaterMelon) return "watermelon";
  if (game.FrozenCheck) return "frozen";
  if (game.FloralSlime) return "floral";
  if (game.CheckHalo) return "halloween";
  if (game.CheckGli) return "glitter";
  if (game.MermaidSlime) return "mermaid";
  if (game.ChoclateSlime) return "chocolate";
  if (game.MagnetMain) return "magnetic";
  if (game.CosmeticSLime) return "cosmetic";
  const auto flavour = static_cast<size_t>(game.ColorVal) % kFlavourLooks.size();
  return game.ToiletBool ? kToiletLooks[flavour] : kFlavourLooks[flavour];
}

}  // namespace gloop
