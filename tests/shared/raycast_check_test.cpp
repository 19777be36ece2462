/*
 * Presses and slides a finger over a 2 by 2 slime at the origin and counts what the spawners add
 * under the toppings parent. The fixture sets up the named objects first, and each test then adds
 * the components it is about.
 */
#include "shared/raycast_check.h"

#include "support/stage.h"

namespace gloop {
namespace {

class Spawners : public Stage {
 protected:
  Spawners() {
    spawn("DPM").turned(30);
    spawn("SlimeLong1").scaled(0);
    spawn("Slime").box({2, 2});
  }
  const Prop toppings = spawn("ToppingParent").at({3, 3});
};

TEST_F(Spawners, PaintersLeaveADabInEveryFrameOverACollider) {
  spawn("Painter").with<RaycastCheck>().with<RaycastCheckCC>();
  press({2, 0});
  // The press at x = 2 misses the box, which ends at 1, so the three dabs all come after this
  // move.
  move({0.5f, 0.25f});
  frames(2);
  lift();
  frames(2);

  ASSERT_EQ(toppings.child_count(), 3);
  EXPECT_THAT(toppings.child(2).position(), IsNear(Vec3{0.5f, 0.25f}));
  EXPECT_EQ(toppings.child(2).angle(), 0);
  const Object own_parent = active_objects().back().parent();
  EXPECT_EQ(own_parent.name(), "TargetRaycstParent");
  EXPECT_EQ(own_parent.child_count(), 3);
}

TEST_F(Spawners, AStrandGrowsFromAPressOnlyAndGoesAfterASecond) {
  spawn("Puller").with<RaycastCheck1>();
  press({2, 0});
  move({0, 0});
  lift();
  EXPECT_EQ(toppings.child_count(), 0);

  press({0, 0});
  wait(0.9f);
  ASSERT_EQ(toppings.child_count(), 1);
  EXPECT_NEAR(toppings.child(0).scale().x, 1, 0.02f);
  EXPECT_NEAR(std::remainder(toppings.child(0).angle(), 360), -10, 0.2f);
  wait(0.2f);
  EXPECT_EQ(toppings.child_count(), 0);
}

}  // namespace
}  // namespace gloop
