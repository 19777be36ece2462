/*
 * Makes slime from a make-up kit, a lipstick and a nail polish. Each route picks a colour on the
 * shelf, puts the thing into the bowl and stirs it in. The same colour number has to be passed to
 * choose and to stir_in, which checks that it survives as far as the activity selection.
 */
#include "kit/slime_looks.h"
#include "routes/support/menus.h"
#include "routes/support/stirring.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Vec2 kBowl{-1.3f, -0.6f};

void choose(Child& child, const std::string& kind, int colour) {
  open_playroom_door(child, "MakeupSlime");
  child.tap_once(kind + " button");
  child.wait(2.6f);  // the shelf shows what it holds
  const std::string choice = "Choice" + std::to_string(colour);
  child.scroll_to(choice);
  child.tap_once(choice);
}

void stir_in(Child& child, const std::string& surface, int colour) {
  child.wait_for("SpoonMakeUp");
  EXPECT_TRUE(child.sees(surface));
  // One number selects the picture's ending, the numbered "Ani" object and the final ColorVal;
  // at() throws if it lies outside the table.
  EXPECT_TRUE(find(surface).sprite().picture().name().ends_with(kFlavourLooks.at(colour)));
  stir_until_gone(child, "SpoonMakeUp", kBowl, 0.8f);
  EXPECT_FALSE(child.sees(surface));
  EXPECT_TRUE(find("Ani", colour).sprite().enabled());
  child.tap("next");
  child.wait_for_scene("ActivitySelection");
  EXPECT_EQ(game().ColorVal, colour);
}

ROUTE(MakeupKit) {
  choose(child, "kit", 4);
  child.drag("Kit", kBowl);
  // Only the kit has to be worked with the tool first, until it is no longer seen.
  child.scribble("tool", {-1.2f, 1.3f, -0.3f, 2}, [&] { return !child.sees("Kit"); });
  stir_in(child, "KitSurface", 4);
}

ROUTE(MakeupLipstick) {
  choose(child, "lipstick", 6);
  child.drag("Lipstick", kBowl);
  stir_in(child, "LipSurface", 6);
}

ROUTE(MakeupPolish) {
  choose(child, "polish", 0);
  child.drag("Polish", kBowl);
  stir_in(child, "NailSurface", 0);
}

}  // namespace
}  // namespace gloop
