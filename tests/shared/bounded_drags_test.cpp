/*
 * Checks three kinds of racket drag on one stage. pick_up fits the racket with the drag class
 * under test and puts a finger on it, after which each test moves the finger and compares the
 * racket, the strand and the flags in game().
 */
#include "shared/bounded_drags.h"

#include "kit/slime_pull.h"
#include "shell/game_manager.h"
#include "support/stage.h"

namespace gloop {
namespace {

// In the scene in which a racket needs neither magnets nor splashes until it is let go.
class Racket : public Stage {
 protected:
  Racket() : Stage({{"3.Playing", [] {}}}) {}

  template <class DragClass>
  DragClass& pick_up() {
    DragClass& drag = make_racket<DragClass>(racket, "Magnet2", strand);
    frames(1);
    // The racket stands at the origin too, so finger and racket share coordinates until a bound
    // parts them.
    press({0, 0});
    return drag;
  }
  static bool snapped() { return find("Boing").audio().playing(); }

  Prop strand = add_table_slime(spawn("Table"), {}, {});
  Prop racket = spawn("Racket").picture({}).box({1, 1});
};

TEST_F(Racket, SticksOnContactAndSnapsTheFrameAfterPassingTheTop) {
  pick_up<DragBounds3>();
  move({4, 3});
  frames(1);
  // The finger is at (4, 3), so this shows the upper bound of both axes. The racket passed the top
  // without having touched the slime, hence no snap.
  EXPECT_THAT(racket.position(), IsNear(Vec2{1.35f, 2}));
  EXPECT_FALSE(snapped()) << "it carried no slime";
  EXPECT_EQ(strand.scale().y, 0);

  move({-4, -3});
  wait(0.1f);
  EXPECT_THAT(racket.position(), IsNear(Vec2{-1.583f, -1.09f}));
  move({0, 1.25f});
  // Full stretch alone does not snap the strand; that takes one more frame, which also clears the
  // flag and gives the table slime its collider back.
  EXPECT_FLOAT_EQ(strand.scale().y, 1);
  EXPECT_FALSE(snapped());
  frames(1);
  EXPECT_TRUE(snapped());
  EXPECT_FALSE(game().MagnetRect);
  EXPECT_TRUE(find("slime-on-table").collider().enabled());
}

TEST_F(Racket, TheFourthNeedsNoContactAndLeavesTheSlimeItsSize) {
  pick_up<DragBounds4>();
  move({0, -0.25f});
  // The strand is already half stretched here, with no dip before it.
  EXPECT_FLOAT_EQ(strand.scale().y, 0.5f);
  move({0, 3});
  wait(1);
  EXPECT_FLOAT_EQ(racket.position().y, 1.47f);
  EXPECT_TRUE(snapped());
  lift();
  wait(1.5f);
  EXPECT_THAT(racket.position(), IsNear(Vec2{}));
  EXPECT_THAT(find("slime-on-table").scale().xy(), IsNear(Vec2{1, 1}));
}

TEST_F(Racket, TheFifthGoesAnywhereAndKeepsItsTilt) {
  pick_up<DragBounds5>();
  EXPECT_TRUE(game().MagnetRect);
  move({-4, 1});
  frames(1);
  // DragBounds3 stopped at x -1.583 for the same finger; this one follows it all the way.
  EXPECT_THAT(racket.position(), IsNear(Vec2{-4, 1}));
  lift();
  EXPECT_NEAR(racket.angle(), 19.2f, 0.01f);
  EXPECT_FALSE(game().MagnetRect || game().Magnetrotate);
}

TEST_F(Racket, KeepsToItsRailAndIsLockedByAZeroBound) {
  DragBounds3& drag = pick_up<DragBounds3>();
  drag.BoundOn = {};
  move({1, 1});
  EXPECT_THAT(racket.position(), IsNear(Vec2{}));
  drag.BoundonY = true;
  // A bound other than zero frees the racket again: with the finger still at (1, 1), x follows it
  // and y is held at 0.5.
  drag.BoundOn = {0, 0.5f};
  frames(1);
  EXPECT_THAT(racket.position(), IsNear(Vec2{1, 0.5f}));
}

}  // namespace
}  // namespace gloop
