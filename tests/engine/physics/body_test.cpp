/*
 * Drops, throws and slides bodies on a stage, then checks where they end up and which contacts
 * they report. Objects made with watched() note their contacts, and told() hands over the lines
 * gathered since it was last asked, so each check covers only the stretch before it.
 */
#include "engine/physics/physics_2d.h"
#include "engine/physics/witness.h"

namespace gloop {
namespace {

using Bodies = PhysicsStage;

TEST_F(Bodies, FallOnceFreedAndRestOnTheFloor) {
  spawn("Floor").at({0, -2.5f}).box({9, 1});
  const Prop crate = watched("Crate").at({0, 2}).box({1, 1}).with<Body>();
  const Prop ghost = spawn("Ghost").with<Body>();
  wait(0.5f);
  EXPECT_EQ(crate.position().y, 2);

  crate.get<Body>().kinematic = ghost.get<Body>().kinematic = false;
  wait(0.5f);
  EXPECT_NEAR(crate.position().y, 2 - kGravity / 8, 0.06f);
  EXPECT_NEAR(ghost.position().y, -kGravity / 8, 0.06f);
  wait(3);
  // The floor's top lies at -2 and half the crate's height is 0.5, which makes -1.5.
  EXPECT_NEAR(crate.position().y, -1.5f, 0.03f);
  EXPECT_EQ(told(), Lines{"Crate hit Floor"});

  crate.scale_to({0, 0, 0}, 0.5f);
  wait(2);
  EXPECT_LT(crate.position().y, -4) << "with no size left, nothing stops it";
}

TEST_F(Bodies, AFastBallBouncesOffAThinWall) {
  // At 30 units a second the ball covers half a unit in a sixtieth of a second, far more than the
  // 0.02 of this wall. The four distances vary where in a step the ball meets it.
  watched("Goal").with<BoxCollider>(Vec3{9, 9, 0.02f});
  for (const float distance : {3.0f, 3.17f, 3.31f, 3.48f}) {
    const Prop ball = spawn("Ball").at({0, 0, distance}).with<SphereCollider>(0.15f);
    Body& body = ball.add<Body>();
    body.kinematic = false;
    body.bounce = 0.5f;
    body.add_impulse({1, 2, -30});
    wait(0.3f);
    EXPECT_EQ(told(), Lines{"Goal hit Ball"}) << distance;
    EXPECT_NEAR(body.velocity.z, 15, 1) << distance;
    ball.destroy();
  }
}

TEST_F(Bodies, AFlatBodyPassesTriggersAndLandsOnAnEdge) {
  spawn("Gap").with<BoxCollider2D>().get<Collider2D>().trigger = true;
  spawn("Ground").at({0, -2}).with<EdgeCollider2D>(
      std::vector<Vec2>{{-4, 0}, {1, 0}, {1, 0}, {4, 0}});
  const Prop candy = watched("Candy").at({0, 2, 1}).scaled(-0.5f, 0.5f).with<CircleCollider2D>();
  Body2D& body = candy.add<Body2D>();
  wait(2);
  EXPECT_EQ(told(), (Lines{"Candy enter Gap", "Candy exit Gap", "Candy hit Ground"}));
  // The mirrored scale must not upset the radius: 0.5 at half size is 0.25, which puts the middle
  // that far above the ground at -2.
  EXPECT_NEAR(candy.position().y, -1.75f, 0.02f);
  EXPECT_EQ(candy.position().z, 1);
  EXPECT_THAT(overlap_point({0.2f, -1.75f}), testing::ElementsAre(candy));

  candy.set_position({3, 0});
  candy.set_scale({});
  body.gravity_scale = 0;
  // The force acts once and does not go on pushing: with gravity off, the candy drifts at a steady
  // 1 unit a second and is at y = 1 after one second.
  body.add_force({0, 50});
  wait(1);
  EXPECT_THAT(candy.position(), IsNear(Vec3{3, 1}));
}

TEST_F(Bodies, AKinematicFlatBodyCarriesItsChildrenAndGoesWhereItIsSent) {
  watched("Gate").at({-2, 0}).with<BoxCollider2D>().get<Collider2D>().trigger = true;
  const Prop hat = spawn("Hat").with<Body2D>(Body2D::Kind::Kinematic);
  hat.spawn("Brim").with<BoxCollider2D>();
  hat.get<Body2D>().velocity = {-2, 0};
  wait(1);
  EXPECT_THAT(hat.position(), IsNear(Vec3{-2, 0}));
  hat.get<Body2D>().velocity = {};
  EXPECT_EQ(told(), Lines{"Gate enter Brim"});

  hat.get<Body2D>().move_position({4, 0});
  watched("Bomb").at({4, 2}).with<CircleCollider2D>().with<Body2D>();
  wait(1);
  EXPECT_THAT(hat.position(), IsNear(Vec3{4, 0}));
  hat.remove<Body2D>();  // the brim stays solid, and the bomb has lain on it all along
  EXPECT_EQ(told(), (Lines{"Gate exit Brim", "Bomb hit Brim"}));
  wait(1);
  // The brim's top is at 0.5 and the bomb's radius is 0.5, so its middle rests at 1.
  EXPECT_NEAR(find("Bomb").position().y, 1, 0.03f);
}

}  // namespace
}  // namespace gloop
