#include "engine/core/world.h"
#include "play/hat_catch/round.h"
#include "routes/support/arcade.h"

namespace gloop {
namespace {

TEST(HatCatch, ABombCostsAPointInTheHatAndNoneOnItsBrim) {
  for (const auto& [x, score] : {std::pair{0.0f, "SCORE:\n-1"}, {1.4f, "SCORE:\n0"}}) {
    Child child(Trial{"HatCatch"});
    const Object bomb = find_component<HT_GameController>().balls.front().copy_at({x, 2});
    child.wait_until("the bomb has gone", [&] { return !bomb; });
    EXPECT_TRUE(find("Explosion copy"));
    EXPECT_EQ(child.read("Score"), score);
  }
}

TEST(HatCatch, AWildRoundKeepsTheHatInViewAndLeavesNothingBehind) {
  Child child(Trial{"HatCatch"});
  const std::size_t objects = World::current().hierarchy.object_count();
  child.tap_at({4, -2});
  EXPECT_EQ(find("Hat").position().x, 0);

  find_component<HT_GameController>().timeLeft = 600;
  child.tap("Start");
  for (float side = 1; !child.can_touch("Restart"); side = -side) {
    child.tap_at({side * 4.79f, -1});
    child.wait(0.3f);
    ASSERT_NEAR(find("Hat").sprite().bounds().centre().x * side, 3.38f, 0.01f);
  }
  child.wait(5);
  EXPECT_EQ(World::current().hierarchy.object_count(), objects);

  child.tap("Restart");
  child.wait_for("Start");
  EXPECT_EQ(child.read("Score"), "SCORE:\n0");
}

}  // namespace
}  // namespace gloop
