/*
 * The flavour scene is played from choosing a bottle, through pouring and stirring, to the
 * animation at the end. ColorVal carries the choice, and the tests check both when it may change
 * and when it must stay as it was.
 */
#include "routes/support/mixing.h"

#include <set>

#include "drive/survey.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(Flavour, IsChosenOnceAndOnlyWhenAllBottlesStand) {
  Child child(Trial{"FlavMixing"});
  child.wait(2);
  // Two seconds in, the bottles are not all standing yet, so this touch must leave ColorVal at 0.
  child.tap_at("Flavour2");
  child.wait(0.5f);
  EXPECT_EQ(game().ColorVal, 0);

  child.tap("Flavour7");
  child.tap_at("Flavour3");
  child.drag("Flav", "frypan");
  child.stir("SpoonA", "frypan", 0.5f, [&] { return child.can_touch("next"); });
  // The value counts from zero, so Flavour7 gives 6. Had the later touch on Flavour3 been taken,
  // it would be 2.
  EXPECT_EQ(game().ColorVal, 6);
  EXPECT_EQ(child.wait_to_see("Animation6").sprite().picture().name(),
            "slime_mixing/flavour/slime.red");
  EXPECT_FALSE(child.sees("Mixing"));
}

// Unlike the base items, the bottle goes on bobbing while it pours.
TEST(Flavour, TheBottleBobsWhileItPours) {
  Child child(Trial{"FlavMixing"});
  child.wait(2);
  child.tap("Flavour3");
  child.drag("Flav", "frypan");
  child.wait(0.6f);  // tilted, and pouring
  // Each different outline adds one entry: a bottle held still for the sixty frames would leave
  // just one, while a bobbing one must leave more than ten.
  std::set<std::pair<float, float>> tops;
  for (int frame = 0; frame < 60; ++frame) {
    child.wait_frames(1);
    const Rect drawn = *drawn_area(find("Flav"));
    tops.emplace(drawn.top, drawn.right);
  }
  EXPECT_GT(tops.size(), 10u);
  EXPECT_TRUE(find("M2").particles().playing()) << "still pouring";
}

TEST(Flavour, TheSquishyToyHasNoChoiceAndStirsInSilence) {
  // ColorVal starts at 5 so that a choice made by accident would show.
  Child child(Trial{"FlavMixing", {{"SquishyToy", 1}, {"ColorVal", 5}}});
  child.drag("Flav", "frypan");
  child.stir("SpoonA", "frypan", 0.5f, [&] {
    // The condition is asked while the stir goes on, which makes it the place to check for silence
    // during the movement itself.
    EXPECT_FALSE(find("SpoonSound").audio().playing());
    return child.can_touch("next");
  });
  EXPECT_TRUE(child.sees("Animation3"));
  EXPECT_FALSE(child.sees("Flavour1"));
  EXPECT_EQ(game().ColorVal, 5);
}

}  // namespace
}  // namespace gloop
