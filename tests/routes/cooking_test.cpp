/*
 * Cooks a soup in the playroom twice over, adding ingredients and stirring by turns, and checks
 * which layers show in between. Each step brings out what the next one needs, so the order can't
 * be changed.
 */
#include "routes/support/menus.h"

namespace gloop {
namespace {

void stir_with(Child& child, const char* tool) {
  // The stirring ends when the tool's collider is switched off, which is how the game shows that
  // this tool has done its work.
  child.stir(tool, {0, 0.9f}, 0.5f, [&] { return !find(tool).collider().enabled(); });
}

void cook_soup(Child& child) {
  child.wait(2);
  child.drag("OilBottle", "frypan");
  child.drag("bowlOnion", "frypan");
  child.wait_for("Spoon");
  EXPECT_TRUE(child.sees("OnionLayerFryPan"));
  stir_with(child, "Spoon");
  EXPECT_FALSE(child.sees("OnionLayerFryPan"));

  child.drag("salt", "frypan");
  EXPECT_TRUE(child.sees("CornLayer")) << "the end of the first stir has brought it";
  child.drag("bowlPotato", "frypan");
  EXPECT_FALSE(child.sees("CheeseB"));
  stir_with(child, "SpoonA");
  child.wait_for("SpoonB");
  EXPECT_TRUE(child.sees("CheeseB"));
  stir_with(child, "SpoonB");
  EXPECT_FALSE(child.sees("CheeseB"));

  child.drag("pan", "bowl");
  child.wait_for("Next");
  child.wait(1.5f);
  EXPECT_TRUE(child.sees("BowlSoup"));
  child.tap("Next");
  child.wait_for_scene("Playroom");
}

// The second soup meets the state that the first has left behind.
ROUTE(Soup) {
  for (int soup = 0; soup < 2; ++soup) {
    open_playroom_door(child, "Cooking");
    cook_soup(child);
  }
}

}  // namespace
}  // namespace gloop
