/*
 * Checks when a swipe on a list entry pulls out a copy, and what becomes of a copy that is let go.
 * The fixture puts a Drag_Item into a scroll view and gives it a template; the tests allow
 * directions, swipe, and look at entry.move, the list and the children of Parent.
 */
#include "shared/drag_item.h"

#include "engine/widgets/scroll_view.h"
#include "kit/kit.h"
#include "support/stage.h"

namespace gloop {
namespace {

class ListItem : public Stage {
 protected:
  ListItem() {
    add_effects();
    entry.srct = list.object();
    entry.preFabInst = spawn("Piece").tagged("Spot").as_template();
    spawn("Spot").at({4, -2}).picture(kKit("tile")).hidden();
    frames(1);
  }

  ScrollView& list = add_scroll_view(spawn("P"), {-1, -1, 1, 1}, Scrolls::Vertically);
  Drag_Item& entry = list.content().spawn("Entry").add<Drag_Item>();
  const Prop copies = spawn("Parent");
};

TEST_F(ListItem, OnlyASwipeInAnAllowedDirectionPullsACopyOut) {
  struct Case {
    bool Drag_Item::*allowed;
    Vec2 swipe;
    bool copies;
  };
  // The cases lie on either side of the limits: down takes 0.9 but not 0.7, up takes 0.1 but not
  // 1.7, and left bears 0.05 of sideways drift but not 0.2.
  for (const Case& c : {Case{&Drag_Item::down, {0, -0.9f}, true},
                        {&Drag_Item::down, {0, -0.7f}, false},
                        {&Drag_Item::down, {1, -1}, false},
                        {&Drag_Item::up, {0, 0.1f}, true},
                        {&Drag_Item::up, {0, 1.7f}, false},
                        {&Drag_Item::left, {-0.2f, 0.05f}, true},
                        {&Drag_Item::left, {-0.2f, 0.2f}, false},
                        {&Drag_Item::right, {0.05f, 1}, true},
                        {&Drag_Item::right, {0, 1}, false}}) {
    SCOPED_TRACE(::testing::PrintToString(Vec3(c.swipe)));
    entry.*c.allowed = true;
    press({0, 0});
    move(c.swipe);
    EXPECT_EQ(static_cast<bool>(entry.move), c.copies);
    // The list is off while a copy is carried, so that the same finger does not scroll it, and
    // must come back with the lift.
    EXPECT_EQ(list.enabled(), !c.copies);
    lift();
    EXPECT_TRUE(list.enabled());
    // Only one direction may be allowed at a time, or the next case could pass for the wrong
    // reason.
    entry.*c.allowed = false;
    wait(1);
  }
}

TEST_F(ListItem, ACopyThatMissesItsDropAreaFalls) {
  entry.right = true;
  // The copies now go by the tag of the object at x 20, far from both drops below.
  entry.preFabInst.set_tag("Items");
  spawn("Items").at({20, 0}).picture(kKit("tile"));
  const Prop sound = spawn("Falling_S").sound(sfx("fall"));
  const auto drop_at = [&](Vec2 place) {
    press({0, 0});
    move(place);
    lift();
  };

  // Let go this near, the copy vanishes at once and without a sound; one unit further right it
  // falls.
  drop_at({2, -1});
  EXPECT_EQ(copies.child_count(), 0);
  EXPECT_FALSE(sound.audio().playing());

  drop_at({3, -1});
  EXPECT_TRUE(sound.audio().playing());
  wait(1);
  // After a second the copy still exists, below -4; it is removed within the next 0.6 seconds.
  EXPECT_LT(copies.child(0).position().y, -4);
  wait(0.6f);
  EXPECT_EQ(copies.child_count(), 0);
}

}  // namespace
}  // namespace gloop
