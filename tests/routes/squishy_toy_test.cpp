/*
 * Squeezes the squishy toys and watches the score, the ooze and what remains afterwards. The score
 * lives in the saved LevelNumberToy and grows while the toy is held, and the text on screen has to
 * follow it. Several trials start from a chosen saved score, among them the greatest an int can
 * hold.
 */
#include "play/squishy_toy/squishy_toy.h"

#include <climits>

#include "drive/survey.h"
#include "routes/support/menus.h"
#include "routes/support/mixing.h"

namespace gloop {
namespace {

void choose_toy(Child& child, const char* toy) {
  child.wait_for_scene("SquishyToy");
  child.wait(2.6f);  // the list's sweep
  child.scroll_to(toy);
  child.tap_once(toy);
  child.wait(0.5f);
}

ROUTE(SquishyToy) {
  choose_activity(child, 10);
  mix_base_slime(child);
  add_flavour(child, 0);
  choose_toy(child, "Choice3");
  child.hold("Toy", [&] { return child.can_touch("end replay"); });
  EXPECT_EQ(child.read("Score"), "1003") << "1 at first, and 1002 physics steps";
  child.wait(2);
  EXPECT_FALSE(find("Toy"));
  EXPECT_EQ(child.wait_for("Rested toy").sprite().picture().name(), "play/squishy_toy/resting.pig");
  child.tap("Heap");
  child.tap_once("end replay");
  child.wait_for("Choice5");
  // Going back to the list for another toy must not reset the score.
  EXPECT_EQ(child.read("Score"), "1003");
}

// A saved 500 has to show as soon as a toy is chosen; holding the toy for 3.9 then brings it to
// about 700, with 695 to 705 accepted.
TRIAL(SquishyScoreOfAnEarlierRun, "SquishyToy", {}, {{"LevelNumberToy", 500}}) {
  choose_toy(child, "Choice1");
  EXPECT_EQ(child.read("Score"), "500");
  const Object toy = child.grab("Toy");
  child.wait(3.9f);
  // The slime is squeezed out from under the toy, and does not pour from its mouth.
  const Object ooze = find("Ooze copy");
  EXPECT_LT(ooze.sprite().order, toy.sprite().order);
  // The ooze is drawn behind the toy, so it has to reach at least 0.5 below it to be seen.
  EXPECT_LT(drawn_area(ooze)->bottom, drawn_area(toy)->bottom - 0.5f);
  child.release();
  child.wait(0.6f);
  EXPECT_LT(find("Ooze copy").position().y, -2) << "the ooze drops off";
  EXPECT_EQ(find("fill").sprite().fill, 0);
  EXPECT_NEAR(preferences().get("LevelNumberToy"), 700, 5);
  EXPECT_EQ(child.read("Score"), std::to_string(preferences().get("LevelNumberToy")));
}

TRIAL(SquishyScoreAtItsLimit, "SquishyToy", {}, {{"LevelNumberToy", INT_MAX}}) {
  choose_toy(child, "Choice1");
  // The hold would push the score past INT_MAX, so it has to stop there instead of wrapping round
  // to a negative number.
  child.hold("Toy", 1);
  EXPECT_EQ(preferences().get("LevelNumberToy"), INT_MAX);
  EXPECT_EQ(child.read("Score"), std::to_string(INT_MAX));
}

TEST(SquishyToy, TheCatOnTheLedgeDribblesFurtherAtEveryPress) {
  Child child(Trial{"SquishyToy"});
  for (int press = 0; press < 12; ++press) child.tap_at({0, 2.3f});
  EXPECT_NEAR(find("slime-1").scale().y, 1.2f, 0.001f);
}

TEST(SquishyToy, SqueezesOnWhenTheFingerSlipsOffAndLeavesNoOozeBehind) {
  Child child(Trial{"SquishyToy"});
  choose_toy(child, "Choice0");
  child.grab("Toy");
  // The finger leaves the toy before it is lifted, so the release does not happen over the toy.
  // The squeeze has to be still running a moment later.
  child.move_to({4, 0});
  child.release();
  child.wait(1);
  EXPECT_TRUE(find_component<SquishyToy>().strt);

  // A short tap on the toy must likewise end without a piece of ooze left hanging.
  child.tap("Toy");
  child.wait(1.2f);
  EXPECT_FALSE(find("Ooze copy"));
}

}  // namespace
}  // namespace gloop
