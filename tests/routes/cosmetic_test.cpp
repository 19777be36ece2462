#include "routes/support/cosmetic.h"

#include "kit/slime_looks.h"
#include "shell/game_manager.h"
#include "slime_recipes/cosmetic/slots.h"

namespace gloop {
namespace {

ROUTE(CosmeticSlime) {
  make_cosmetic_slime(child);
  EXPECT_EQ(current_slime_look(game()), "cosmetic");
}

// Every knife stands over its lipstick with the blade down, whichever side the lipstick lies on;
// when it has cut, it slides out at the nearer side and is gone.
TEST(CosmeticKnives, StandBladeDownAndLeaveWhenDone) {
  constexpr Vec2 kBowl{0.45f, 0.15f};
  Child child(Trial{"CosmeticSlime"});
  trace_pearl_heart(child);
  child.tap("lipstick button");
  for (const CosmeticSlot& slot : kCosmeticSlots) {
    child.drag(slot.lipstick.tag, kBowl);
    const Object knife = child.wait_for(std::string(slot.colour) + " knife");
    const Placement placed = knife.placement();
    EXPECT_LT(placed.point({-0.6f, 0, 0}).y, placed.point({0.6f, 0, 0}).y - 0.6f)
        << "the " << slot.colour << " knife's blade";
  }
  const Object knife = find("red knife");
  child.tap(knife);
  child.wait_until("the lipstick is cut", [] { return find_component<CosmeticSlimeScript>().BB; });
  child.wait_frames(1);
  const float cut_at = knife.position().x;
  child.wait(0.4f);
  ASSERT_TRUE(knife) << "it slides away, and does not vanish at once";
  EXPECT_GT(knife.position().x, cut_at + 0.5f) << "to the right, the nearer side";
  child.wait(0.5f);
  EXPECT_FALSE(knife);
}

}  // namespace
}  // namespace gloop
