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
// when it has cut the last slice, it slides out at the nearer side with the empty tube, and both
// are gone.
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
  const Object tube = find_component<CosmeticSlimeScript>().LipsParts.at(kRed);
  const Object last_slice = find_component<CosmeticSlimeScript>().LipsObjs.at(kRed).child(
      CosmeticSlimeScript::kSlices - 1);
  child.tap(knife);
  child.wait_until("the lipstick is cut", [&] { return last_slice.sprite().enabled(); });
  child.wait_frames(1);
  const float cut_at = knife.position().x;
  const float tube_at = tube.position().x;
  child.wait(0.4f);
  ASSERT_TRUE(knife) << "it slides away, and does not vanish at once";
  EXPECT_GT(knife.position().x, cut_at + 0.5f) << "to the right, the nearer side";
  ASSERT_TRUE(tube);
  EXPECT_GT(tube.position().x, tube_at + 0.5f) << "the empty tube goes with it";
  child.wait(0.5f);
  EXPECT_FALSE(knife);
  EXPECT_FALSE(tube);
  EXPECT_TRUE(find_component<CosmeticSlimeScript>().BB);
}

}  // namespace
}  // namespace gloop
