/*
 * Plays the steps that slime recipes share, dragging ingredients in and stirring until the button
 * or cup that comes next is offered. mix_base_slime() runs the pan, borax and bowl stages in that
 * order, then compares the finished slime's picture with the look that the recipe set in game()
 * calls for.
 */
#include "routes/support/mixing.h"

#include <ranges>

#include "routes/support/stirring.h"
#include "shell/game_manager.h"
#include "slime_mixing/recipe_book/recipes.h"

namespace gloop {

void do_shopping(Child& child) {
  child.wait_for_scene("ShoppingNew");
  child.wait_for("Glue");
  int bought = 0;
  // The goods are looked up once, so the loop walks a fixed list, last found first, while they
  // move into the cart.
  for (const std::vector<Object> goods = find_all_tagged("Shop1");
       const Object& good : goods | std::views::reverse) {
    if (bought == 4 || !child.can_touch(good)) continue;
    // Runs before each drag, so "next" has to stay out of reach with 0, 1, 2 and 3 goods bought.
    EXPECT_FALSE(child.can_touch("next")) << "after " << bought << " goods";
    child.drag(good, "Cart");
    ++bought;
  }
  child.tap("next");
}

void mix_in_pan(Child& child) {
  child.tap("tissue-1");
  child.wait(2);
  for (const char* ingredient : {"water", "BakingSoda", "salt", "Shaving", "paste"}) {
    child.drag(ingredient, "frypan");
  }
  stir_until_offered(child, "Spoon", {-2.05f, 0.2f}, 0.5f, "next");
  child.wait(1);
  child.tap("next");
}

void dissolve_borax(Child& child) {
  child.drag("WaterJug", "Cup");
  child.drag("Borax", "Cup");
  stir_until_offered(child, "spoon", {-2.45f, 0.2f}, 0.5f, "next");
  child.tap("next");
}

void mix_in_bowl(Child& child) {
  for (const char* ingredient : {"WaterJug2", "Glue", "Shaver", "Toothpaste"}) {
    child.drag(ingredient, "Bowl");
  }
  stir_until_offered(child, "spoon-mix", {-1.5f, -0.1f}, 0.5f, "CupBorax");
  child.drag("CupBorax", "Bowl");
  stir_until_offered(child, "HandSlime", {0, 0.5f}, 0.5f, "next1");
}

namespace {

// The unicorn's slime leaves the bowl for its moulds as it is, so it shows the look that the recipe
// book gives it; the other recipes colour the pearly base slime later.
std::string expected_base_look() {
  if (!game().HorseBool) return "pearl";
  const std::vector<Recipe> book = recipes();
  // Without such a recipe in the book this is end(), which must not be dereferenced.
  const auto unicorn = std::ranges::find(book, std::string_view("Unicorn"), &Recipe::title);
  return unicorn == book.end() ? "" : unicorn->look;
}

}  // namespace

void mix_base_slime(Child& child) {
  child.wait_for_scene("Mixing2");
  mix_in_pan(child);
  dissolve_borax(child);
  mix_in_bowl(child);
  EXPECT_EQ(child.wait_to_see("smooth slime").sprite().picture().name(),
            "slime_mixing/mixing/plain_slime." + expected_base_look());
  child.tap("next1");
}

void add_flavour(Child& child, int flavour) {
  child.wait_for_scene("FlavMixing");
  if (!game().SquishyToy) {
    // The buttons count from 1 and ColorVal from 0: flavour 2 taps "Flavour3" and waits for
    // ColorVal 2.
    child.tap("Flavour" + std::to_string(flavour + 1));
    child.wait_until("the flavour is chosen", [&] { return game().ColorVal == flavour; });
  }
  child.drag("Flav", "frypan");
  stir_until_offered(child, "SpoonA", {0, -0.4f}, 0.5f, "next");
  child.wait(1);
  child.tap("next");
}

}  // namespace gloop
