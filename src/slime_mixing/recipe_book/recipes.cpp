#include "slime_mixing/recipe_book/recipes.h"

namespace gloop {
namespace {

constexpr Ingredient kWater{"kit/props/jug", "splash"};
constexpr Ingredient kSoda{"kit/props/baking_soda", "crunch"};
constexpr Ingredient kSalt{"kit/props/salt", "shake_salt"};
constexpr Ingredient kFoam{"kit/props/foam_can", "spray"};
constexpr Ingredient kPaste{"kit/props/toothpaste.red", "squeeze"};
constexpr Ingredient kBorax{"kit/props/borax", "crunch"};
constexpr Ingredient kGlue{"kit/props/glue", "plop"};
constexpr Ingredient kSpoon{"kit/props/spoon", "tick"};
constexpr Ingredient kHand{"play/hand_prints/hand", "squish_1"};

constexpr Ingredient kGlitter{"slime_mixing/shopping/glitter", "sparkle"};
constexpr Ingredient kSequins{"slime_mixing/shopping/sequins", "sparkle"};
constexpr Ingredient kShell{"slime_mixing/shopping/shell", "bubble_pop"};
constexpr Ingredient kUnicorn{"slime_mixing/shopping/unicorn", "magic"};
constexpr Ingredient kChocolate{"slime_mixing/shopping/chocolate", "crack"};
constexpr Ingredient kPumpkin{"slime_mixing/shopping/pumpkin", "boing"};
constexpr Ingredient kLipstick{"slime_mixing/shopping/lipstick", "pop"};
constexpr Ingredient kFish{"slime_recipes/toppings/mermaid/fish", "splash"};
constexpr Ingredient kStarfish{"slime_recipes/toppings/mermaid/star", "ding"};
constexpr Ingredient kBat{"slime_recipes/toppings/halloween/bat", "flap"};
constexpr Ingredient kGhost{"slime_recipes/toppings/halloween/ghost", "woosh"};
constexpr Ingredient kKnife{"slime_recipes/watermelon/knife", "chop"};
constexpr Ingredient kBaller{"slime_recipes/watermelon/baller", "plop"};
constexpr Ingredient kGummies{"slime_recipes/watermelon/gummy_pack", "boing"};
constexpr Ingredient kOven{"slime_recipes/watermelon/oven", "ding"};
constexpr Ingredient kPowder{"kit/props/layer_powder", "crunch"};

constexpr Ingredient kBalloon{"slime_mixing/recipe_book/balloon", "rubber"};
constexpr Ingredient kBlossom{"slime_mixing/recipe_book/blossom", "ding"};
constexpr Ingredient kEyes{"slime_mixing/recipe_book/eyes", "boing"};
constexpr Ingredient kGem{"slime_mixing/recipe_book/gem", "sparkle"};
constexpr Ingredient kIronPowder{"slime_mixing/recipe_book/iron_powder", "crunch"};
constexpr Ingredient kMagnet{"slime_mixing/recipe_book/magnet", "hit"};
constexpr Ingredient kMelon{"slime_mixing/recipe_book/melon", "bite"};
constexpr Ingredient kPaints{"slime_mixing/recipe_book/paints", "plop"};
constexpr Ingredient kRainbow{"slime_mixing/recipe_book/rainbow", "magic"};
constexpr Ingredient kRose{"slime_mixing/recipe_book/rose", "ding"};
constexpr Ingredient kSnowflake{"slime_mixing/recipe_book/snowflake", "sparkle"};

}  // namespace

std::vector<Recipe> recipes() {
  // Most recipes begin with the base slime, which is made in a pan and a bowl.
  const std::vector pan{kWater, kSoda, kSalt, kFoam, kPaste};
  const std::vector bowl{kBorax, kWater, kGlue, kSpoon};
  return {
      {"Glitter", "glitter", "glitter", rgb(0xffe6fa), {pan, bowl, {kGlitter, kSequins, kGem}}},
      {"Mermaid", "mermaid", "mermaid", rgb(0xdcfaf6), {pan, bowl, {kShell, kFish, kStarfish}}},
      {"Unicorn", "unicorn", "pink", rgb(0xffe8f3), {pan, bowl, {kUnicorn, kBalloon, kRainbow}}},
      {"Chocolate", "chocolate", "chocolate", rgb(0xffecd9), {pan, bowl, {kChocolate, kSpoon}}},
      {"Watermelon",
       "watermelon",
       "watermelon",
       rgb(0xe8fbd9),
       {{{kMelon, kKnife, kBaller}, {kGummies, kOven}, {kGlitter, kHand, kChocolate}}}},
      {"Pop-it", "pop_it", "yellow", rgb(0xfff7d1), {pan, bowl, {kPaints, kHand, kEyes}}},
      {"Frozen",
       "frozen",
       "frozen",
       rgb(0xdff3ff),
       {{{kWater, kBorax, kSpoon}, {kWater, kGlue, kHand}, {kGlitter, kSnowflake, kHand}}}},
      {"Halloween", "halloween", "halloween", rgb(0xeee0ff), {pan, bowl, {kPumpkin, kBat, kGhost}}},
      {"Flowers",
       "floral",
       "floral",
       rgb(0xffebee),
       {{{kRose, kKnife}, {kBlossom, kHand}, {kPowder, kSpoon}}}},
      {"Lipstick", "cosmetic", "cosmetic", rgb(0xffe4e1), {pan, bowl, {kLipstick, kHand}}},
      {"Magnetic",
       "magnetic",
       "magnetic",
       rgb(0xe4ebfa),
       {pan, bowl, {kIronPowder, kHand, kMagnet}}},
  };
}

}  // namespace gloop
