#include "routes/support/mixing.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(Flavour, IsChosenOnceAndOnlyWhenAllBottlesStand) {
  Child child(Trial{"FlavMixing"});
  child.wait(2);
  child.tap_at("Flavour2");
  child.wait(0.5f);
  EXPECT_EQ(game().ColorVal, 0);

  child.tap("Flavour7");
  child.tap_at("Flavour3");
  child.drag("Flav", "frypan");
  child.stir("SpoonA", "frypan", 0.5f, [&] { return child.can_touch("next"); });
  EXPECT_EQ(game().ColorVal, 6);
  EXPECT_EQ(child.wait_to_see("Animation6").sprite().picture().name(),
            "slime_mixing/flavour/slime.red");
  EXPECT_FALSE(child.sees("Mixing"));
}

TEST(Flavour, TheSquishyToyHasNoChoiceAndStirsInSilence) {
  Child child(Trial{"FlavMixing", {{"SquishyToy", 1}, {"ColorVal", 5}}});
  child.drag("Flav", "frypan");
  child.stir("SpoonA", "frypan", 0.5f, [&] {
    EXPECT_FALSE(find("SpoonSound").audio().playing());
    return child.can_touch("next");
  });
  EXPECT_TRUE(child.sees("Animation3"));
  EXPECT_FALSE(child.sees("Flavour1"));
  EXPECT_EQ(game().ColorVal, 5);
}

}  // namespace
}  // namespace gloop
