#include "routes/support/child.h"

namespace gloop {
namespace {

// Windowed, a finger reaches far beyond the toy's frame.
TEST(AntiStressSet, TheJellyBallComesBackFromWhereverItIsDropped) {
  Child child(Trial{"0.AntiStress"});
  child.tap("View");
  for (const Vec2 corner :
       {Vec2{-4.7f, -3.1f}, {4.7f, -3.1f}, {0, -3.1f}, {4.7f, 3.1f}, {-4.7f, 3.1f}, {-4.7f, -1}}) {
    child.drag("JellyBall", corner);
    child.wait(4);
    const Vec3 at = find("JellyBall").local_position();
    EXPECT_LT(std::abs(at.x), 3.2f) << corner.x << ", " << corner.y;
    EXPECT_NEAR(at.y, -0.53f, 0.1f) << corner.x << ", " << corner.y;  // resting on the floor
  }
}

TEST(AntiStressSet, AShapeThatIsPutAwayInMidDragWaitsOnTheTableAgain) {
  Child child(Trial{"0.AntiStress"});
  child.tap("Buttons/shapes");
  const Object star = child.grab("Shapes/star");
  const float table = star.position().y;
  child.move_to({-4.2f, 2.6f});  // under the home button
  child.down(1, find("ToyRow").child("Buttons/soap").position().xy());
  child.wait_frames(2);
  child.up(1);
  child.wait_frames(2);
  ASSERT_FALSE(star.active());
  child.release();

  child.tap("Buttons/shapes");
  child.wait(1);
  EXPECT_NEAR(star.position().y, table, 0.01f);
}

}  // namespace
}  // namespace gloop
