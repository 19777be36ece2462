#include "routes/support/child.h"
#include "routes/support/slime_pull.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(EdiblePlay, ARacketThatWasPutAwayInMidPullIsBackAtRest) {
  Child child(Trial{"4.Playing"});
  const auto tap_with_other_hand = [&](const char* button) {
    child.down(1, find(button).position().xy());
    child.wait(0.2f);
    child.up(1);
    child.wait(0.5f);
  };
  child.tap("Choose Hit");
  const Vec3 rest = child.wait_for("Racket").position();
  dip_and_lift(child, "Racket");
  tap_with_other_hand("menu");
  tap_with_other_hand("Choose Poke");
  child.release();
  child.tap("menu");
  child.tap("Choose Hit");
  child.wait(0.5f);
  EXPECT_EQ(find("Racket").position(), rest);
  EXPECT_EQ(find("SlimeLong").scale().y, 0);
  EXPECT_FALSE(game().MagnetRect);
}

}  // namespace
}  // namespace gloop
