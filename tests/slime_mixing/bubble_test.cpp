/*
 * Fingers with fixed numbers hold the two pumps, so that one can be let go while the other stays
 * down. The second test covers the hint shown until a touch comes from a finger and not from the
 * mouse.
 */
#include "routes/support/slime_play.h"

namespace gloop {
namespace {

TEST(Bubble, NeedsBothPumpsAndStartsOverWhenOneIsLetGo) {
  Child child(Trial{"BubbleBlowing"});
  child.down(0, child.wait_for("LeftPump").position().xy());
  child.wait(1);
  EXPECT_FALSE(child.sees("Bubble"));

  child.down(1, find("RightPump").position().xy());
  // Finger 0 still holds the left pump, so the bubble grows from here on.
  child.wait(3);
  EXPECT_TRUE(child.sees("Bubble"));
  EXPECT_GT(find("fill").sprite().fill, 0.7f);

  child.up(1);
  child.wait(0.2f);
  EXPECT_FALSE(child.sees("Bubble"));
  EXPECT_EQ(find("fill").sprite().fill, 0);
  EXPECT_TRUE(find("Fail").audio().playing());

  child.up(0);
  child.wait(2);
  blow_bubble(child);
  EXPECT_FALSE(find("Fail").audio().playing()) << "letting go after the burst is no failure";
}

TEST(Bubble, TellsOfShiftUntilARealFingerHasTouched) {
  Child child(Trial{"BubbleBlowing"});
  // A mouse press arrives as a finger too, and only its from_mouse flag keeps the hint on show.
  input().finger_down(9, {0, 0}, /*from_mouse=*/true);
  child.wait(0.5f);
  EXPECT_TRUE(child.sees("ShiftHint"));
  child.tap_at({0, 0});
  EXPECT_FALSE(child.sees("ShiftHint"));
}

}  // namespace
}  // namespace gloop
