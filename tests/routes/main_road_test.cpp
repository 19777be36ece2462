/*
 * Makes three slimes with the shared recipe helpers and plays with each, checking on the way the
 * flags and the mini-game icon by which the recipes differ.
 */
#include "routes/support/recipes.h"
#include "routes/support/slime_play.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

void go_home(Child& child) {
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

ROUTE(HalloweenSlime) {
  make_halloween_slime(child);
  EXPECT_TRUE(game().CheckHalo);
  child.wait_for("icon-mini-game");
  play_dots(child);
  play_bubble(child);
}

ROUTE(MermaidSlime) {
  make_mermaid_slime(child);
  EXPECT_FALSE(child.sees("icon-mini-game"));
  play_stretch(child);
  play_prints(child);
  go_home(child);
  // The flag is read shortly after the hub opens, by which time it has to be cleared.
  child.wait(0.2f);
  EXPECT_FALSE(game().MermaidSlime);
}

ROUTE(ChocolateSlime) {
  make_chocolate_slime(child);
  play_prints(child);
  play_stretch(child);
  go_home(child);
}

}  // namespace
}  // namespace gloop
