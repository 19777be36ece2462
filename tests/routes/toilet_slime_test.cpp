/*
 * Takes one slime from the menu to the activity hub, plays two scenes there and goes home. The
 * ColorVal expected in the hub is the 4 handed to add_flavour.
 */
#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/slime_play.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

ROUTE(ToiletSlime) {
  choose_activity(child, 13);
  child.wait_to_see("Toiletthings");
  child.wait(2);
  EXPECT_FALSE(child.sees("bg"));
  mix_base_slime(child);
  add_flavour(child, 4);
  child.wait_for_scene("ActivitySelection");
  EXPECT_EQ(game().ColorVal, 4);
  play_dots(child);
  play_stretch(child);
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

}  // namespace
}  // namespace gloop
