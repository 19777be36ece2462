/*
 * Checks how two hands stretch their layers, and what the stretch does to the needle and to
 * countMaxPower. One DragBounds1 on the left hand serves both hands. Some tests reach it by
 * touches, while others call inDrag directly through stretch_to.
 */
#include "shared/drag_bounds1.h"

#include "shell/game_manager.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Both references are 2 long, so a hand at x stretches its layer to -(|x| / 2 + 0.1).
class TwoHandStretch : public Stage {
 protected:
  TwoHandStretch() {
    drag.BoundonY = true;
    drag.BoundOn = {0, -1};
    drag.p1 = spawn("p1");
    drag.p2 = spawn("p2").at({-2, 0});
    drag.p3 = spawn("p3").at({2, 0});
    frames(1);
  }

  // Solves the rule above for x: a scale of -0.5 puts the hand at 0.8, since 0.8 / 2 + 0.1 = 0.5.
  void stretch_to(float scale) {
    right.set_position({(-scale - 0.1f) * 2, -1});
    drag.inDrag(right_layer, right);
  }

  Prop left = spawn("HandL1").at({-1, -1}).box({1.8f, 1});
  Prop right = spawn("HandR2").at({1, -1}).box({1.8f, 1});
  Prop left_layer = spawn("MBMix3");
  Prop right_layer = spawn("MBMix1");
  Prop needle = spawn("Needle");
  DragBounds1& drag = left.add<DragBounds1>();
};

TEST_F(TwoHandStretch, AFingerThatSlidesOntoAnUntouchedHandStretchesAsAnyOther) {
  // The press lands above the hand and only the move reaches it. At x -1.6 the layer gets -(1.6 /
  // 2 + 0.1) = -0.9.
  press({-1, 2});
  move({-1.6f, -1});
  EXPECT_THAT(left_layer.scale(), IsNear(Vec3{-0.9f, 1, 0}));
}

TEST_F(TwoHandStretch, EachFingerMovesItsOwnHandOnItsOwnSide) {
  press({-1, -1}, 0);
  press({1, -1}, 1);
  input().finger_move(0, {-1.8f, -0.7f});
  move({0.2f, -1.2f}, 1);
  EXPECT_THAT(left.position(), IsNear(Vec3{-1.8f, -1}));
  // The hand stops at 0.4 although its finger goes on to 0.2. From there it follows by the
  // finger's movement: 0.05 back gives 0.45.
  EXPECT_THAT(right.position(), IsNear(Vec3{0.4f, -1}));
  move({0.25f, -1.2f}, 1);
  EXPECT_THAT(right.position(), IsNear(Vec3{0.45f, -1}));
}

TEST_F(TwoHandStretch, TheNeedleSwingsInSteps) {
  // The fourth step eases off to -0.25, and the needle stays at the 35 that -0.5 gave it.
  const std::pair<float, float> steps[] = {{-0.15f, 90}, {-0.35f, 65}, {-0.5f, 35}, {-0.25f, 35},
                                           {-0.7f, -15}, {-1, -50},    {-1.2f, -90}};
  for (const auto& [scale, angle] : steps) {
    stretch_to(scale);
    wait(1.1f);
    // Compared as directions, so that angles a full turn apart count as equal.
    EXPECT_THAT(direction(needle.angle()), IsNear(direction(angle))) << scale;
  }
}

TEST_F(TwoHandStretch, FullPowerCountsOnlyAfterAVisitToTheMiddleStep) {
  const std::pair<float, int> steps[] = {{-0.5f, 0}, {-1.2f, 0}, {-0.7f, 0}, {-1.2f, 1},
                                         {-1, 1},    {-1.2f, 1}, {-0.7f, 1}, {-1.3f, 2}};
  // The first -1.2 counts nothing, because only -0.5 came before it. After -0.7 the next one
  // counts, and the return from -1 to -1.2 does not, until -0.7 is visited again.
  for (const auto& [scale, count] : steps) {
    stretch_to(scale);
    EXPECT_EQ(GameManager1::Instance().countMaxPower, count);
  }
}

}  // namespace
}  // namespace gloop
