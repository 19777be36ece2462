// Which variant of a slime picture to show. A look is the name of a palette of the group @slimes
// in assets/palettes.txt; a picture baked with that group exists once for every look.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gloop {

// The plain flavours, indexed by GameManager::ColorVal as the flavour choice leaves it.
inline constexpr std::array<std::string_view, 7> kFlavourLooks = {
    "blue", "pink", "green", "yellow", "purple", "orange", "red"};

// The ready-made slimes of the hand-slime chooser, indexed by GameManager::HandActivityNumber.
// Number 3 is the one that burns; number 8 is mixed by pressing.
inline constexpr std::array<std::string_view, 9> kHandSlimeLooks = {
    "green", "galaxy", "glitter", "lava", "mermaid", "watermelon", "frozen", "chocolate", "pink"};

// The bowls of the super-slime chooser, indexed by GameManager::SuperSlimeInt.
inline constexpr std::array<std::string_view, 13> kSuperSlimeLooks = {
    "galaxy",   "glitter",   "mermaid",   "watermelon", "lava",  "frozen", "floral",
    "magnetic", "halloween", "chocolate", "cosmetic",   "green", "yellow"};

// The name of `picture` in `look`: ("kit/slime", "mermaid") gives "kit/slime.mermaid".
inline std::string in_look(std::string_view picture, std::string_view look) {
  return std::string(picture) + '.' + std::string(look);
}

// The look of the slime that the child has just made: the recipe's own, else the flavour chosen.
// `game` is the GameManager. Where several recipe flags are set, the play scenes' order decides.
template <typename Game>
std::string_view current_slime_look(const Game& game) {
  if (game.WaterMelon) return "watermelon";
  if (game.FrozenCheck) return "frozen";
  if (game.FloralSlime) return "floral";
  if (game.CheckHalo) return "halloween";
  if (game.CheckGli) return "glitter";
  if (game.MermaidSlime) return "mermaid";
  if (game.ChoclateSlime) return "chocolate";
  if (game.MagnetMain) return "magnetic";
  if (game.CosmeticSLime) return "cosmetic";
  if (game.ToiletBool) return "toilet";
  return kFlavourLooks[static_cast<size_t>(game.ColorVal) % kFlavourLooks.size()];
}

}  // namespace gloop
