#include "engine/physics/physics_2d.h"
#include "play/pony_flight/bird.h"
#include "play/pony_flight/start_main.h"
#include "routes/support/arcade.h"
#include "support/stage.h"

namespace gloop {
namespace {

TEST(PonyFlight, ThePonyCannotFlyOverAnObstacleAndThenAllStandsStill) {
  Child child(Trial{"UnicornFly"});
  int flaps = -1;  // the first press only starts the flight
  for (; !find("PausePanel"); ++flaps) {
    ASSERT_LT(flaps, 100);
    child.tap_at({-3, -1});
    child.wait(0.1f);
    ASSERT_LT(find("Pony").position().y, kView.top);
  }
  const Vec3 pipe = find("Pipe copy").position(), land = find("land").position();
  const std::size_t movers = find_all_tagged("movable").size();
  const std::string label = child.read("CountingScore");
  EXPECT_NEAR(std::stoi(label.substr(std::size("Score ="))), flaps, 1);

  child.tap_at({-3, -1});
  child.wait(12);
  EXPECT_EQ(child.read("CountingScore"), label);
  EXPECT_EQ(gaps_shown(), "0");
  EXPECT_EQ(find("Pipe copy").position(), pipe);
  EXPECT_EQ(find("land").position(), land);
  EXPECT_EQ(find_all_tagged("movable").size(), movers);
  EXPECT_TRUE(child.sees("Pony"));
  child.tap("end home");
  child.wait_for_scene("1.Selection");
}

TEST(PonyFlight, ATenMinuteFlightIsCountedAndLeavesNothingBehind) {
  Child child(Trial{"UnicornFly"});
  child.wait(1);
  fly_through_gaps(child, 10);
  const std::size_t objects = World::current().hierarchy.object_count();
  fly_through_gaps(child, 110);
  EXPECT_EQ(gaps_shown(), "120");
  float middle = 0;  // of the digits, which are centred on the display
  for (const Object& digit : active_objects()) {
    if (digit.name().starts_with("Digit")) middle += digit.position().x / 3;
  }
  EXPECT_NEAR(middle, find("ScoreMgr").position().x, 1e-4f);
  EXPECT_LE(World::current().hierarchy.object_count(), objects + 5);  // a digit and an obstacle
}

using SpareFlightParts = Stage;

TEST_F(SpareFlightParts, ABirdRisesAtAPressAndShowsOneFlap) {
  const Folder art{"play/pony_flight"};
  const Prop flyer = spawn("Bird").picture(art("pony_level")).with<CircleCollider2D>();
  Body2D& body = flyer.add<Body2D>();
  Bird& bird = flyer.add<Bird>();
  bird.upForce = 200;
  bird.FlappSprites = {art("pony_up"), art("pony_down")};
  wait(1);

  press({0, 0});
  EXPECT_FLOAT_EQ(body.velocity.y, 4);  // however fast it was falling
  lift();
  EXPECT_EQ(flyer.sprite().picture(), art("pony_up"));
  wait(1);
  EXPECT_EQ(flyer.sprite().picture(), art("pony_down"));

  bird.isDead = true;
  press({0, 0});
  EXPECT_LT(body.velocity.y, 0);
}

TEST_F(SpareFlightParts, TheStartScreenStartsOnlyWhenAPressEndsOnItsStartButton) {
  StartMain& screen = spawn("Screen").add<StartMain>();
  screen.back_ground = spawn("Back").with<SpriteRenderer>();
  screen.back_list = {Sprite("play/pony_flight/sky")};
  const Prop start = spawn("start_btn").with<BoxCollider2D>();
  spawn("rank_btn").at({2, 0}).with<BoxCollider2D>();

  press({0, 0});
  EXPECT_EQ(screen.back_ground.sprite().picture(), screen.back_list[0]);
  EXPECT_THAT(start.position(), IsNear(Vec2{0, -0.03f}));
  move({2, 0});
  lift();
  EXPECT_THAT(start.position(), IsNear(Vec2{0, 0}));
  press({2, 0});
  lift();
  EXPECT_EQ(scene_name(), "Stage");

  press({0, 0});
  lift();
  EXPECT_EQ(scene_name(), "Other");
}

}  // namespace
}  // namespace gloop
