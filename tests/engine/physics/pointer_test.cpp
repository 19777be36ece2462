/*
 * Presses on stacked, clipped and covered objects to settle which of them a finger reaches and how
 * long it keeps hold. Handle gathers its callbacks in a string, so a missing, late or repeated
 * call shows as a wrong letter or length.
 */
#include "engine/draw/clip_area.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/touch_area.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Notes its callbacks as "v" for down, "-" for drag and "^" for up.
struct Handle : Touchable {
  std::string got;
  void on_pointer_down() override { got += 'v'; }
  void on_pointer_drag() override { got += '-'; }
  void on_pointer_up() override { got += '^'; }
};

using Pointing = Stage;

TEST_F(Pointing, ARayTakesTheCanvasThenTheNearestThenTheOneOnTop) {
  const Prop high = spawn("High").box({2, 2}).with<SpriteRenderer>(Sprite(), 5);
  const Prop low = spawn("Low").at({0, 0, -0.005f}).box({2, 2}).with<SpriteRenderer>(Sprite(), 1);
  // Low is nearer by 0.005, too little to count against the drawing order, so High wins. Once the
  // orders are equal, the nearer one is taken.
  EXPECT_EQ(object_under({}), high);
  low.sprite().order = 5;
  EXPECT_EQ(object_under({}), low);

  spawn("Ball").at({0, 0, -2}).with<SphereCollider>();
  // The ball's radius is 0.5, so at x = 0.3 its surface stands 0.4 in front of its middle, at
  // -2.4. The point {0.4, 0.4} is about 0.57 out and misses it.
  EXPECT_NEAR(raycast({0.3f, 0})->point.z, -2.4f, 0.01f);
  EXPECT_EQ(object_under({0.4f, 0.4f}), low);
  EXPECT_TRUE(is_under(high, {}));

  const Prop sign = overlay().spawn("Sign").at({0, 0, 3}).box({0.2f, 0.2f});
  EXPECT_EQ(object_under({}), sign);
  camera().object().set_position({20, 0, -10});
  EXPECT_EQ(object_under({}), sign);
  EXPECT_FALSE(object_under({0.3f, 0}));
}

TEST_F(Pointing, AHoldOutlastsItsColliderAndOtherFingers) {
  const Prop jug = spawn("Jug").box({1, 1}).with<Handle>();
  press({});
  jug.collider().disable();
  const Handle& late = jug.add<Handle>();
  move({3, 0});
  press({-3, 0}, 1);
  lift(1);
  lift();
  frames(1);
  EXPECT_EQ(jug.get<Handle>().got, "v---^");
  EXPECT_EQ(late.got, "");
}

TEST_F(Pointing, AHoldEndsWithItsLastTouchable) {
  Handle& handle = spawn("Bubble").with<CircleCollider2D>().add<Handle>();
  press({});
  handle.disable();
  frames(1);
  handle.enable();
  frames(1);
  press({3, 0}, 1);
  EXPECT_EQ(pointer().finger, 1);
  lift();
  lift(1);
  // Disabling the only touchable ended the hold for good: after it is enabled again, the same
  // finger brings neither a drag nor an up.
  EXPECT_EQ(handle.got, "v");
}

TEST_F(Pointing, APressPassesADropZoneButNotWhatStandsInFront) {
  const Prop egg = spawn("Egg").box({1, 1}).with<Handle>();
  const Prop bowl = spawn("Bowl").trigger({3, 3}).with<SpriteRenderer>(Sprite(), 9);
  press({});
  lift();
  bowl.set_position({0, 0, -1});
  press({});
  lift();
  EXPECT_EQ(egg.get<Handle>().got, "v^");
}

TEST_F(Pointing, TheTouchAreaIsWhereAPressWouldArrive) {
  const Prop list = spawn("List").with<ClipArea>(Rect{-9, 0, 9, 9});
  const Prop jug = list.spawn("Jug").at({4, 0}).box({4, 2});
  EXPECT_FALSE(touch_area(jug));
  jug.add<Handle>();
  // The jug spans x from 2 to 6 and y from -1 to 1. The view cuts it off on the right, and the
  // list's clip area removes what lies below 0.
  EXPECT_EQ(touch_area(jug), (Rect{2, 0, kView.right, 1}));
  EXPECT_FALSE(object_under({3, -0.5f}));

  const Prop lid = spawn("Lid").at({4, 0, -1}).box({2, 4});
  EXPECT_LT(touch_point(jug).value().x, 3);
  // Three times as wide, the lid reaches from x = 1 to 7 and leaves nothing of the jug to touch.
  lid.set_scale({3, 1, 1});
  EXPECT_FALSE(touch_area(jug));
}

}  // namespace
}  // namespace gloop
