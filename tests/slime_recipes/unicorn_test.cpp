/*
 * Plays the unicorn's mould and decoration scenes through a Child, which touches the screen as a
 * player would. The fourth mould is built by hand on an empty stage instead, with the objects that
 * its scripts work on, and is driven by fixed waits and one press. Both ways end in a count of
 * rubbed pieces: the first reads it off the shrinking grid, the second off the log.
 */
#include "routes/support/unicorn.h"

#include "kit/kit.h"
#include "shared/drag.h"
#include "shared/raycast_check.h"
#include "shared/rub_pieces.h"
#include "shell/game_manager.h"
#include "slime_recipes/unicorn/mold_col.h"
#include "slime_recipes/unicorn/ray_cast_count.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Takes one piece of the grid in every physics step, and says how many it took.
int rub_at_top_speed(Child& child, const Object& grid) {
  const int pieces = grid.child_count();
  const auto next_piece = [&] { return camera().to_view(grid.child(0).position()).xy(); };
  int left = pieces;
  child.down(0, next_piece());
  while (grid) {
    // Read before the move, because the move may take the last piece needed and the grid with it,
    // and then there is nothing left to count.
    left = grid.child_count();
    child.move(0, next_piece());
    child.wait_frames(1);
  }
  child.up(0);
  // The last pass took one more piece after its count. With 30 pieces at first and 12 at the last
  // count, 30 - 12 + 1 = 19 were taken.
  return pieces - left + 1;
}

TEST(UnicornMoulds, TheQuickestChildNeedsTheExactCountsAndGetsTheJugBack) {
  Child child(Trial{"UnicornHorseMaking"});
  fill_mould(child, "Mould0");
  EXPECT_EQ(rub_at_top_speed(child, find("Colide")), 19);
  child.snatch("Ballon");
  fill_mould(child, "Mould1");
  EXPECT_EQ(rub_at_top_speed(child, find("Colide1")), 16);
  fill_mould(child, "Mould2");
  EXPECT_EQ(rub_at_top_speed(child, find("Colide2")), 25);
}

// The scene has no fourth mould.
using FourthMould = Stage;

TEST_F(FourthMould, FillsQuietlyAndIsRubbedOutInThirtyPieces) {
  add_effects();
  const Sprite picture = kKit("tile");
  for (const char* name : {"hand", "DPM", "ToppingParent"}) spawn(name).picture(picture);
  const Prop mould = spawn("Table").at({1, 0}).spawn("Mould3").picture(picture);
  mould.trigger({2, 2}).with<MoldCol3>();
  mould.spawn("ImageNew2").picture(picture).box({2, 2}).with<RaycastCheck>().off<RaycastCheck>();
  mould.spawn("ImageNew (3)").picture(picture);
  const Prop grid = mould.spawn("Colide3").with<RayCastCount3>().inactive();
  // Ten pieces more than the thirty expected, so the rubbing cannot end merely because the grid
  // has run out.
  for (int i = 0; i < 40; ++i) add_rub_piece(grid, {}, 1);
  add_controller<UnicornHorseMaking>().Colide3 = grid;
  const Prop jug = spawn("bowl").tagged("Tag1").at({1, 0}).box({1, 1}).with<Drag>();
  for (int i = 0; i < 3; ++i) jug.spawn("part").emits(sparkle_burst());

  wait(4.2f);
  EXPECT_FALSE(find("particles_3").audio().playing());
  EXPECT_FALSE(grid.active());
  wait(1);
  game().CountRay = 1;
  press({1, 0});
  wait(4);

  const std::vector<std::string> lines = world.take_log();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.back(), "30ray");
  EXPECT_EQ(game().CountRay, 1);
  EXPECT_THAT(mould.local_position(), IsNear(Vec3{-0.02f, 2.17f}));
  EXPECT_TRUE(jug.has<Drag>());
}

TEST(UnicornDecoration, PiecesLeftLyingCanBePutOnLaterOrInTheBasket) {
  Child child(Trial{"UnicornDecoration"});
  child.wait(2.6f);
  child.drag("offer body", {-2.4f, 1});
  child.drag("offer eyes", {-2.4f, -2.4f});
  EXPECT_EQ(find("Parent").child_count(), 2);

  child.drag("loose body copy", find("body").position().xy());
  EXPECT_TRUE(child.sees("body"));
  EXPECT_FALSE(child.sees("offer body"));

  child.drag("loose eyes copy", "basket-front");
  child.wait(2.1f);
  // Neither copy is loose any more: the body was put on and the eyes went into the basket, which
  // leaves the eyes on offer again.
  EXPECT_EQ(find("Parent").child_count(), 0);
  EXPECT_FALSE(child.sees("eyes"));
  EXPECT_TRUE(child.can_touch("offer eyes"));

  child.tap("home");
  child.wait_for_scene("1.Selection");
}

}  // namespace
}  // namespace gloop
