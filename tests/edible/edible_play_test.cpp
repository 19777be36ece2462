/*
 * Plays two racket scenes through a simulated child and checks the racket from outside: where it
 * stands once it has been put away, and what it covers while held. The checks look objects up by
 * name again, so they see what the scene holds at that moment.
 */
#include "drive/survey.h"
#include "routes/support/child.h"
#include "routes/support/slime_pull.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(EdiblePlay, ARacketThatWasPutAwayInMidPullIsBackAtRest) {
  Child child(Trial{"4.Playing"});
  // Finger 1 does these taps, and the racket is released only after both of them, so it is put
  // away while still held.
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

// The racket is held up anywhere in its reach while the next button waits at the top right.
TEST(EdiblePlay, TheRacketNeverReachesOverTheNextButton) {
  for (const char* scene : {"4.Playing", "5.OreoPlaying"}) {
    SCOPED_TRACE(scene);
    Child child(Trial{scene});
    child.tap("Choose Hit");
    child.grab("Racket");
    for (const Vec2 corner :
         {Vec2{4.5f, 3}, Vec2{4.5f, -2.5f}, Vec2{-4.5f, 3}, Vec2{-4.5f, -2.5f}}) {
      child.move_to(corner);
      child.wait(0.3f);
      const Rect racket = drawn_area(find("Racket")).value();
      const Rect next = drawn_area(find("next")).value();
      const Rect both = racket.intersect(next);
      // Two areas overlap only if both sides of their intersection are positive, so edges that
      // merely touch pass.
      EXPECT_FALSE(both.width() > 0 && both.height() > 0)
          << "held towards " << corner.x << ", " << corner.y;
    }
    child.release();
  }
}

}  // namespace
}  // namespace gloop
