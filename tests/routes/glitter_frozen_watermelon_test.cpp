/*
 * Plays three slime recipes from the activity tile to the play menu, as a child would with taps,
 * drags and stirring. Each helper carries out one stage and ends by tapping the button that leads
 * on, so the helpers have to run in the order in which the game opens its scenes. Between stages
 * the routes wait for the next scene by name where it changes. What is seen and what can be
 * touched is checked before and after a step, which ties each change to that step. Every route
 * ends by comparing the plays on offer and playing with the dots.
 */
#include <gmock/gmock.h>

#include "routes/support/glitter.h"
#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/slime_play.h"
#include "routes/support/slime_pull.h"
#include "routes/support/stirring.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// ElementsAre fixes both the order and the number of plays, so a play that is added, dropped or
// moved fails Glitter and Frozen alike.
const auto kUsualPlays =
    ElementsAre("PlayStretch", "PlayDots", "PlayPrints", "BubbleScene", "PlaySuperSlime");

// Covers both ways of mixing a jar: jars 0 and 2 are shaken, jars 1 and 3 are held. Either way the
// jar counts as mixed only when its own clip has run to its very end.
void shake_jars(Child& child) {
  for (int number = 0; number < 4; ++number) {
    const Object jar = fill_glitter_jar(child, number);
    EXPECT_NEAR(camera().zoom, 1.8f, 0.001f);
    EXPECT_TRUE(child.sees("MobileIcon"));
    const auto mixed = [&] { return find("Ani", number).clips().progress() == 1; };
    number % 2 == 0 ? child.shake(mixed) : child.hold(jar, mixed);
  }
  child.wait_for("next1");
  // Four jars leave this at 3, the number of the last jar, and not at 4.
  EXPECT_EQ(game().Gliintval, 3);
  child.wait(2);
  EXPECT_LT(find("Finished jar").position().y, 0) << "they have come down from the shelf";
  child.tap("next1");
}

void fill_glitter_bowl(Child& child) {
  // The bottle has the same object name in all four rounds, so only the picture on its first child
  // tells which colour is being poured.
  for (const std::string colour : {"green", "yellow", "blue", "red"}) {
    const Object bottle = child.wait_for("GreenBottle");
    EXPECT_THAT(bottle.child(0).sprite().picture().name(), EndsWith(colour));
    // Checked anew for each bottle, so a level left over from pouring the one before would show
    // here.
    EXPECT_EQ(find("Mask").local_position().y, 0) << "it comes full";
    child.drag(bottle, "bowl");
    child.wait(1);
  }
  for (const char* thing : {"Waterjug", "Glue", "Scoop", "Borax"}) child.drag(thing, "bowl");
  child.wait_for("Spoon");
  // All the layers have to show together before the stirring begins, the four colours as well as
  // what the second loop dragged in.
  for (const char* layer :
       {"Green", "Yellow", "Blue", "Red", "water", "Layer (1)", "GlueL", "BoraxL"}) {
    EXPECT_TRUE(child.sees(layer)) << layer;
  }
  EXPECT_FALSE(child.sees("Mix")) << "the scoop does not stir";
  stir_until_gone(child, "Spoon", {-2.9f, 0}, 0.7f);
  EXPECT_FALSE(game().CheckGli);
  child.tap("next");
}

ROUTE(Glitter) {
  choose_activity(child, 1);
  do_shopping(child);
  child.wait_for_scene("GlitterJars");
  unpack_glitter_box(child);
  shake_jars(child);
  child.wait_for_scene("GlitterBowl");
  fill_glitter_bowl(child);
  EXPECT_THAT(plays_on_offer(child), kUsualPlays);
  play_dots(child, "glitter");
}

// The kneading is done when the hand can no longer be touched, so a hand has to be there to touch
// before this is called.
void knead(Child& child, const char* hand) {
  child.stir(hand, {0, 0.4f}, 0.5f, [&] { return !child.can_touch(hand); });
}

ROUTE(Frozen) {
  choose_activity(child, 22);
  dissolve_borax(child);
  child.drag("WaterJug2", "Bowl");
  child.drag("Glue", "Bowl");

  child.hold("HandSlime", 5);
  EXPECT_LT(find("HandSlime").clips().progress(), 0.02f) << "a still hand does not knead";
  knead(child, "HandSlime");
  EXPECT_FALSE(child.sees("ice"));

  child.drag("Gli", "Bowl");
  child.drag("CupBorax", "Bowl");
  // The first kneading took the hand away; it has to come back for the new ingredients before it
  // can knead again.
  child.wait_for("HandSlime");
  EXPECT_TRUE(child.sees("glitter") && child.sees("borax"));
  knead(child, "HandSlime");
  EXPECT_FALSE(child.sees("glitter") || child.sees("borax"));

  child.wait_to_see("Snow");
  knead(child, "HandSlime1");
  child.tap("next1");
  EXPECT_THAT(plays_on_offer(child), kUsualPlays);
  play_dots(child, "frozen");
}

// Each ball has to be out of sight before its scoop and in sight after it, so one drag of the
// spoon is shown to bring out that ball and no later one. The wait for the hand starts every
// round.
void scoop_melon(Child& child) {
  child.tap("Knife");
  for (const char* ball : {"B0", "B1", "B2", "B3"}) {
    child.wait_to_see("hand");
    EXPECT_FALSE(child.sees(ball));
    child.drag("SpoonWaterMelon", "WaterMeloenBelow");
    child.wait_to_see(ball);
  }
  child.wait_for("next");
  EXPECT_FALSE(child.can_touch("SpoonWaterMelon"));
  child.tap("next");
}

void melt_gummies(Child& child) {
  child.drag("candy-pack", "BowlWaterMelon");
  child.wait_to_see("Oven");
  EXPECT_TRUE(child.sees("G4"));
  EXPECT_FALSE(child.sees("Scooped melon")) << "it has made room";
  // The pin stays locked until the bowl is in the oven. Tapping it then leads to the melted state,
  // in which G4 has given way to Liquid.
  EXPECT_FALSE(child.can_touch("Pin"));
  child.drag("BowlWaterMelon", "Oven");
  child.wait_for("Pin");
  EXPECT_NEAR(find("OvenGate").local_position().x, -0.45f, 0.05f);
  child.tap("Pin");
  child.wait_for("next");
  EXPECT_TRUE(child.sees("Liquid"));
  EXPECT_FALSE(child.sees("G4"));
  child.tap("next");
}

// The first two ingredients are stirred until they vanish. The chocolate goes in after the
// stirring, so its seeds are still to be seen at the end.
void mix_melon(Child& child) {
  child.drag("BowlMelon", "Bowl");
  child.drag("GliBowl", "Bowl");
  child.wait_for("HAND1");
  EXPECT_TRUE(child.sees("melon_pool") && child.sees("gold_dust"));
  stir_until_gone(child, "HAND1", {-1, 0}, 0.5f);
  EXPECT_FALSE(child.sees("melon_pool") || child.sees("gold_dust"));
  child.drag("ChocoBowl", "Bowl");
  child.wait_for("next");
  EXPECT_TRUE(child.sees("mix-1") && child.sees("seeds"));
  child.tap("next");
}

ROUTE(Watermelon) {
  choose_activity(child, 19);
  scoop_melon(child);
  child.wait_for_scene("00.GummyLiquid");
  melt_gummies(child);
  child.wait_for_scene("WatermelonMixing");
  mix_melon(child);
  // This slime has a list of its own, with PlayWatermelon in front and neither prints nor bubbles,
  // so kUsualPlays does not fit.
  EXPECT_THAT(plays_on_offer(child),
              ElementsAre("PlayWatermelon", "PlayStretch", "PlayDots", "PlaySuperSlime"));
  play_watermelon_stretch(child);
  play_dots(child, "watermelon");
}

}  // namespace
}  // namespace gloop
