/*
 * Makes a floral and a magnetic slime from their ingredients and then plays with each. Both routes
 * compare the exact list of plays on offer, in order, before playing, and the magnetic slime has
 * one more play at its head. A separate test holds a finger near two magnets and reads the angles
 * that they turn to.
 */
#include <gmock/gmock.h>

#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/slime_play.h"
#include "routes/support/slime_pull.h"
#include "routes/support/stirring.h"

namespace gloop {
namespace {

using ::testing::ElementsAre;

void pluck_flower(Child& child) {
  child.wait(1);
  child.drag("Knife", "Flower");
  for (int n = 0; n < 6; ++n) {
    const Object piece = child.wait_for(std::to_string(n));
    // The pieces open strictly in turn: the next number can't be touched before the current piece
    // has had its three taps.
    EXPECT_FALSE(child.can_touch(std::to_string(n + 1)));
    for (int tap = 0; tap < 3; ++tap) child.tap_once(piece);
  }
  // Six pieces with three taps each add 18 things to the 2 that the bowl holds at first.
  EXPECT_EQ(find("bowl2").child_count(), 2 + 18);
}

void grind_petals(Child& child) {
  child.wait_to_see("Machine");
  child.drag("bowl2", "Machine");
  const Spot axle = child.wait_for("Hathi").position().xy();
  child.wait(1.5f);
  // Letting go half way loses nothing.
  const auto powder_risen = [] { return find("Mask2").local_position().y; };
  child.stir("Hathi", axle, 1, [&] { return powder_risen() > 0.7f; });
  child.wait(0.5f);
  EXPECT_FALSE(find("MachineSound").audio().playing());
  // The wait and this check come between two stirs: the powder must not sink back while the handle
  // is let go, and the sound must have stopped.
  EXPECT_GT(powder_risen(), 0.7f);
  stir_until_offered(child, "Hathi", axle, 1, "Next");
  EXPECT_NEAR(powder_risen(), 1.455f, 0.001f);
  EXPECT_FALSE(child.can_touch("Hathi"));
  child.tap_once("Next");
  child.wait(0.45f);
  EXPECT_FALSE(child.can_touch("Next")) << "it lingers, but must not act twice";
}

ROUTE(FloralSlime) {
  choose_activity(child, 16);
  pluck_flower(child);
  grind_petals(child);
  child.wait_to_see("SlimePan");
  child.drag("Bowl1", "SlimePan");
  stir_until_gone(child, "mixer-spoon", {-1.4f, 0}, 0.7f);
  EXPECT_EQ(find("Bloom").sprite().alpha(), 1);
  child.tap("next1");

  EXPECT_THAT(plays_on_offer(child),
              ElementsAre("PlayStretch", "PlayDots", "PlayPrints", "PlaySuperSlime"));
  play_stretch(child);
  play_dots(child, "floral");
  play_prints(child);
}

ROUTE(MagneticSlime) {
  choose_activity(child, 18);
  mix_base_slime(child);
  child.wait_for_scene("0.MagnericSlime");
  child.drag("IronPar", "Bowl");
  child.wait_for("HAND");
  EXPECT_TRUE(child.sees("Iron"));
  stir_until_gone(child, "HAND", {-1.85f, 0.5f}, 0.6f);
  EXPECT_TRUE(child.sees("mix-1"));
  EXPECT_FALSE(child.sees("Iron"));
  child.tap("next");

  EXPECT_THAT(plays_on_offer(child),
              ElementsAre("PlayMagnet", "PlayStretch", "PlayDots", "PlayPrints", "PlaySuperSlime"));
  play_magnets(child);
  play_stretch(child);
  play_dots(child, "magnetic");
  play_prints(child);
}

TEST(MagnetPlay, MagnetsFaceTheFingerOnlyWithinTheirWindows) {
  Child child(Trial{"MagnetPlay"});
  const Object first = child.wait_for("Magnet1");
  const Object second = find("Magnet2");
  const auto angles_when_held_at = [&](Vec2 offset) {
    // The magnets are turned back first, or the second call would still read the angles left by
    // the first.
    for (const Object& magnet : {first, second}) magnet.set_angle(0);
    child.wait(0.1f);
    child.press(first.position().xy() + offset);
    child.wait(0.1f);
    child.release();
    // std::remainder folds an angle into the range from -180 to 180, so 315 and -45 both read -45,
    // and rounding drops small errors.
    const auto whole = [](const Object& o) { return std::lround(std::remainder(o.angle(), 360)); };
    return std::pair(whole(first), whole(second));
  };
  // The two offsets differ only in the sign of x, yet the first turns both magnets and the second
  // turns neither. The second magnet gets the same angle although the offset is measured from the
  // first.
  EXPECT_EQ(angles_when_held_at({0.6f, 0.6f}), std::pair(-45L, -45L));
  EXPECT_EQ(angles_when_held_at({-0.6f, 0.6f}), std::pair(0L, 0L));
}

}  // namespace
}  // namespace gloop
