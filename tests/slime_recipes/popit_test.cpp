/*
 * Two pop-it scenes are driven with awkwardly timed fingers: one catches a bottle while it is
 * still falling, the others press a band or a bag again before the first press is over. The bowls
 * have to be filled or emptied first, since the objects under test come into play only after that.
 * Each test then checks that the object ends where a calm child would have left it.
 */
#include "slime_recipes/popit/popit.h"

#include "routes/support/child.h"
#include "slime_recipes/popit/piping.h"
#include "support/stage.h"

namespace gloop {
namespace {

TEST(PopItColours, ABottleCaughtAsItFallsEndsUpOnTheTable) {
  Child child(Trial{"PopSlime"});
  for (int number = 0; number < kPopBowls; ++number) {
    child.drag("SlimePot", "bowl" + std::to_string(number));
  }
  const Object bottle = find("Yellow");
  // The bottle's column is noted before it is caught, since it is the x it has to return to in the
  // end.
  const float x = bottle.position().x;
  child.wait_until("the first bottle is in view", [&] { return bottle.position().y < 3; });
  // The bottle is touched in mid-fall and pulled one unit aside. If the fall still had hold of it,
  // it would not be near x + 1 two seconds later.
  child.down(0, bottle.position().xy());
  child.wait(0.1f);
  child.move(0, {x + 1, 2.5f});
  child.wait(2);
  EXPECT_GT(bottle.position().x, x + 0.9f) << "it was not caught";
  child.up(0);
  child.wait(0.1f);
  EXPECT_THAT(bottle.position(), IsNear(Vec3{x, 0.53f}));
}

// A button whose first finger has slid off takes a second one, and both may then come up on it.
void tap_with_two_fingers(Child& child, const Object& button) {
  const Vec2 place = button.position().xy();
  child.down(0, place);
  child.wait(0.3f);
  child.move(0, {4, 2.5f});
  child.wait(0.3f);
  // The second finger lands while the first is away from the button, and the first returns before
  // either is lifted, so both releases happen on it.
  child.down(1, place);
  child.move(0, place);
  child.wait(0.3f);
  child.up(0);
  child.wait(0.1f);
  child.up(1);
  child.wait(0.3f);
}

TEST(PopItPiping, TheBandAndTheBagTakeNoPressTooMany) {
  Child child(Trial{"PopPiping"});
  for (int number = 0; number < kPopBowls; ++number) {
    child.drag("SlimeBowl" + std::to_string(number), "PourPlace");
  }
  const Object band = child.wait_for("plastic-rubber");
  child.tap(band);
  child.wait(0.7f);
  // Sending the message directly stands for a second press that reaches the band 0.7 seconds after
  // the first, when the button itself might refuse it.
  find_component<PipingFill>().object().send("Rubber");  // a second finger has followed it
  child.wait(0.1f);
  EXPECT_THAT(band.position(), IsNear(Vec3{-0.67f, 1.49f})) << "it has hopped again";

  child.tap_once("PipeIn");
  child.wait(1.2f);
  tap_with_two_fingers(child, find("PipeIn"));
  // Three fingers have landed on the button by now, one alone and two together, but the pair must
  // count as a single press.
  EXPECT_EQ(find_component<PipingFill>().B, 2);
  child.wait_for("next");
}

}  // namespace
}  // namespace gloop
