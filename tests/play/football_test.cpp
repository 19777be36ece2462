#include <unistd.h>

#include <climits>

#include "engine/core/world.h"
#include "platform/services/preferences_file.h"
#include "routes/support/arcade.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(Football, EveryKickEndsInOneGoalOrSaveAndOneNewBall) {
  Child child(Trial{"0.Football"});
  make_slime_balls(child, 2);
  const std::size_t objects = World::current().hierarchy.object_count();
  int kicks = 0, goals = 0;
  for (int step = -14; step <= 14; ++step) {
    for (int lift = 9; lift <= 12; ++lift, ++kicks) {
      SCOPED_TRACE(testing::Message() << "aim " << step << ", lift " << lift);
      const float aim = 1.45f * static_cast<float>(step) / 14;
      child.wait_until("the needle points there", [&] {
        return std::abs(find("meter-niddle (1)").position().x - aim) < 0.04f;
      });
      const int before = preferences().get("FootballInt", 1);
      const Object ball = find_tagged("Tag1");
      child.down(0, {0, 0});
      child.wait_frames(1);
      child.up(0);
      Body& body = ball.get<Body>();
      body.velocity.y = static_cast<float>(lift) / body.mass;

      child.wait(0.3f);
      child.tap_at({1, 0});  // in mid-flight, which does nothing
      child.wait_until("a new ball waits", [] { return game().Footbalhit; });
      child.wait_frames(1);
      ASSERT_EQ(find("Footballcontain").child_count(), 1);
      ASSERT_TRUE(find("Footballcontain").child(0).get<Body>().kinematic);
      ASSERT_EQ(World::current().hierarchy.object_count(), objects);
      const int scored = preferences().get("FootballInt", 1) - before;
      ASSERT_EQ(scored, find("Fail").audio().playing() ? 0 : 1);
      goals += scored;
      child.wait_until("all is quiet", [] { return !find("Fail").audio().playing(); });
    }
  }
  EXPECT_GT(goals, kicks / 2);
  EXPECT_LT(goals, kicks);
}

// A press in every frame also meets the one in which the old ball gives way to the new. Ten
// minutes of it leave no more objects than there were.
TEST(Football, DrummingFingersNeverLoseTheBall) {
  Child child(Trial{"0.Football"});
  make_slime_balls(child, 2);
  const std::size_t objects = World::current().hierarchy.object_count();
  bool saved = false;
  for (int frame = 0; frame < 600 * kFramesPerSecond; ++frame) {
    child.down(frame % 2, {0, -1});
    child.wait_frames(1);
    child.up(frame % 2);
    saved |= find("Fail").audio().playing();
  }
  EXPECT_TRUE(saved);
  child.wait_until("a new ball waits", [] { return game().Footbalhit; });
  EXPECT_EQ(find("Footballcontain").child_count(), 1);
  EXPECT_EQ(World::current().hierarchy.object_count(), objects);
}

TEST(Football, TheGoalCountOutlastsARestartAndAReplay) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("gloop-goals-" + std::to_string(getpid()));
  {
    Child child(Trial{"0.Football"});
    make_slime_balls(child, 2);
    ASSERT_TRUE(take_penalty(child, -1.4f));
    PreferencesFile(path).flush(preferences());
  }
  Child child(Trial{"0.Football"});
  PreferencesFile(path).load(preferences());
  std::filesystem::remove(path);
  make_slime_balls(child, 2);
  EXPECT_EQ(child.read("GoalText"), "Goal= 2");

  ASSERT_TRUE(take_penalty(child, -1.4f));
  child.tap("end replay");
  make_slime_balls(child, 3);
  EXPECT_EQ(child.read("GoalText"), "Goal= 3");
}

TEST(Football, TheGoalCountStopsAtItsLimit) {
  Child child(Trial{"0.Football", {}, {{"FootballInt", INT_MAX}}});
  make_slime_balls(child, 2);
  take_penalty(child, -1.4f);  // which shows no new count
  ASSERT_TRUE(find("Crowd").audio().playing()) << "the crowd cheers a goal";
  EXPECT_EQ(preferences().get("FootballInt"), INT_MAX);
  EXPECT_EQ(child.read("GoalText"), "Goal= " + std::to_string(INT_MAX));
}

TEST(Football, StampsPileUpButThePanTakesFourBalls) {
  Child child(Trial{"0.Football"});
  child.wait(1);
  EXPECT_FALSE(child.can_touch("Color"));
  EXPECT_FALSE(child.can_touch("Choice3"));
  child.tap("Choice2");
  for (int i = 0; i < 6; ++i) child.tap("Color");
  ASSERT_EQ(find("Container").child_count(), 6);
  EXPECT_EQ(find("Container").child(5).sprite().order, 10);

  child.tap("Next1");
  child.wait(1);
  for (int i = 0; i < 6; ++i) child.tap("Color");
  EXPECT_EQ(find_all_tagged("Tag1").size(), 4u);
  EXPECT_FALSE(child.sees("hand"));
}

}  // namespace
}  // namespace gloop
