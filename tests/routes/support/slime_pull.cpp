/*
 * Drives the strand scenes with a held finger and checks that strand and puller agree. The steps
 * share one touch: dip_and_lift and pull_up leave the finger down, and snap_strand goes on from
 * wherever the pointer is and then releases it, so it must follow a dip. The two play functions
 * wrap these steps in the way from ActivitySelection and back.
 */
#include "routes/support/slime_pull.h"

#include "kit/slime_pull.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// The position is the strand's foot, and the vertical scale counts in lengths of kLength, so at
// scale 0 the top falls on the foot.
float top_of(const std::string& strand) {
  return find(strand).position().y + find(strand).scale().y * Strand::kLength;
}

// Moves the finger so that the pivot of what it holds comes to `goal`.
void carry(Child& child, const Object& held, Vec2 goal) {
  // Adds the gap between pivot and goal to the finger's place, which keeps the offset of the grab:
  // with the finger at (0.2, 0), the pivot at (0, 0) and the goal (0.7, 1), the finger goes to
  // (0.9, 1).
  child.move_to(pointer().position + goal - held.position().xy());
  child.wait(0.3f);
}

}  // namespace

void dip_and_lift(Child& child, const Thing& racket) {
  const Object held = child.grab(racket);
  carry(child, held, {0, -1.05f});
  EXPECT_TRUE(game().MagnetRect);
  EXPECT_FALSE(find("slime-on-table").collider().enabled());
  carry(child, held, {0.7f, 1});
  EXPECT_NEAR(top_of("SlimeLong"), held.position().y, 0.01f);
  child.wait(0.6f);
}

void snap_strand(Child& child) {
  child.move_to(pointer().position + Vec2{0, 0.45f});
  child.wait_until("the strand snaps", [] { return find("Boing").audio().playing(); });
  child.wait(0.6f);
  EXPECT_EQ(find("SlimeLong").scale().y, 0);
  child.release();
}

void pull_up(Child& child, const Thing& puller, const std::string& strand) {
  const Object held = child.grab(puller);
  child.move_to({0.5f, 3.1f});
  child.wait(1);
  // The finger aims at x 0.5, but the puller may only rise, so its x stays exactly 0.
  EXPECT_EQ(held.position().x, 0);
  EXPECT_GT(held.position().y, 2);
  EXPECT_NEAR(top_of(strand), held.position().y, 0.01f);
}

void play_magnets(Child& child) {
  child.wait_for_scene("ActivitySelection");
  child.tap("PlayMagnet");
  child.wait_for_scene("MagnetPlay");
  for (const std::string magnet : {"Magnet1", "Magnet2"}) {
    // Taken before the dip, to prove that the release in snap_strand brings the magnet back to its
    // place.
    const Vec3 home = find(magnet).position();
    dip_and_lift(child, magnet);
    EXPECT_TRUE(child.sees(magnet + "/Glob"));
    snap_strand(child);
    EXPECT_FALSE(child.sees("Glob"));
    EXPECT_EQ(find(magnet).position(), home);
  }
  child.tap("next");
  child.wait_for_scene("ActivitySelection");
}

void play_watermelon_stretch(Child& child) {
  child.wait_for_scene("ActivitySelection");
  child.tap("PlayWatermelon");
  child.wait_for_scene("WatermelonStretch");
  child.wait(2);
  EXPECT_FLOAT_EQ(camera().zoom, 1.5f);
  EXPECT_FLOAT_EQ(camera().object().position().y, -1.02f);
  pull_up(child, "Mold");
  // pull_up leaves the finger down, and the drag below needs a new touch.
  child.release();
  EXPECT_FALSE(child.sees("MShadow"));
  child.carefully([&] { child.drag("Mold", {0, 0}); });
  EXPECT_NEAR(find("Mold").angle(), 90, 0.01f);
  child.tap("next");
  child.wait_for_scene("ActivitySelection");
}

}  // namespace gloop
