/*
 * Plays a penalty game, a pony flight and a sweet-catching game from their preparations to the
 * scene that follows, and checks the scores that they show.
 */
#include "routes/support/arcade.h"

#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/recipes.h"
#include "routes/support/unicorn.h"

namespace gloop {
namespace {

ROUTE(Football) {
  choose_activity(child, 14);
  do_shopping(child);
  make_slime_balls(child, 2);
  EXPECT_EQ(child.read("GoalText"), "Goal= 1");
  EXPECT_EQ(find_tagged("Tag1").sprite().picture().name(), "play/football/ball.sky");

  // The keeper's first dive is to the left, where the world's x is positive.
  EXPECT_FALSE(take_penalty(child, 0.75f));
  // The missed shot has left the count at 1, so this goal makes it 2, both on the screen and in
  // the stored preference.
  EXPECT_TRUE(take_penalty(child, 1.4f));
  EXPECT_EQ(child.read("GoalText"), "Goal= 2");
  EXPECT_EQ(preferences().get("FootballInt"), 2);
  child.wait(2);
  child.tap("home");
  child.wait_for_scene("1.Selection");
}

ROUTE(PonyFlight) {
  make_unicorn(child);
  child.tap("next1");
  fly_the_pony(child);
  child.tap("home");
  child.wait_for_scene("1.Selection");
}

ROUTE(HatCatch) {
  make_halloween_slime(child);
  child.tap("icon-mini-game");
  const Haul haul = catch_sweets(child);
  EXPECT_GE(haul.sweets, 10);
  EXPECT_EQ(haul.bombs, 1);
  // The one bomb takes one point away: 12 sweets and a bomb read 11.
  EXPECT_EQ(child.read("Score"), "SCORE:\n" + std::to_string(haul.sweets - 1));
  EXPECT_EQ(child.read("CountingText"), "TIME LEFT:\n0");
  child.tap("Next");
  child.wait_for_scene("ActivitySelection");
}

}  // namespace
}  // namespace gloop
