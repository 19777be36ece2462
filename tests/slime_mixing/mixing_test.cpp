#include "routes/support/mixing.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "drive/survey.h"

#include "routes/support/stirring.h"
#include "shell/navigation.h"
#include "slime_mixing/mixing/mixing_script.h"

namespace gloop {
namespace {

std::string backdrop() { return find("bg").sprite().picture().name(); }

TEST(BaseMixing, TheFirstRecipeFlagDecidesWhereItLeads) {
  const std::pair<std::map<std::string, int>, int> cases[] = {
      {{}, 5},
      {{{"SquishyToy", 1}}, 5},
      {{{"PopSlime", 1}, {"MermaidSlime", 1}}, 19},
      {{{"MagnetMain", 1}, {"CosmeticSLime", 1}}, 17},
      {{{"CheckHalo", 1}, {"HorseBool", 1}}, 9},
      {{{"HorseBool", 1}}, 11}};
  for (const auto& [flags, entry] : cases) {
    Child child(Trial{"Mixing2", flags});
    find("MixingScript").send("NextNew");
    child.wait_for_scene("LoadingScene");
    EXPECT_EQ(loading_screen_entry(), entry);
  }
}

TEST(BaseMixing, AnUnknownBackgroundLeavesTheKitchen) {
  Child child(Trial{"Mixing2", {{"Background", 8}}});
  child.wait(0.2f);
  EXPECT_EQ(backdrop(), "kit/backdrops/kitchen");
}

TEST(BaseMixing, ADroppedIngredientStaysWithinReachAndTheNextOneWaitsItsTurn) {
  Child child(Trial{"Mixing2"});
  child.tap("tissue-1");
  child.wait(4);
  child.place("water", {2, 0});
  child.wait(0.5f);
  EXPECT_NEAR(find("water").position().x, 2, 0.05f);
  EXPECT_TRUE(input().pointer_visible);

  child.grab("water");
  child.move(0, {7, 0});
  child.wait(0.1f);
  child.release();
  child.drag("water", "frypan");
  child.wait(2);
  EXPECT_TRUE(input().pointer_visible);
  EXPECT_FALSE(child.can_touch("BakingSoda"));
  child.wait_for("BakingSoda");
  EXPECT_EQ(find("waterlayer").scale().x, 1);
  EXPECT_FALSE(child.can_touch("salt"));
}

// The salt is shaken over the pan and lays nothing of its own in it: the pan shows the same before
// and after, but for the soda's layer, which goes on spreading.
TEST(BaseMixing, TheSaltLaysNoLayer) {
  Child child(Trial{"Mixing2"});
  const auto shown_in_pan = [] {
    std::set<std::string> shown;
    const std::function<void(const Object&)> look = [&](const Object& object) {
      for (const Object& child : object.children()) {
        if (child.name() != "BakingLayer" && drawn_area(child)) shown.insert(child.name());
        look(child);
      }
    };
    look(find("frypan"));
    return shown;
  };
  child.tap("tissue-1");
  child.wait(2);
  child.drag("water", "frypan");
  child.drag("BakingSoda", "frypan");
  child.wait_for("salt");
  const std::set<std::string> before = shown_in_pan();
  EXPECT_THAT(before, testing::Contains("waterlayer"));
  child.drag("salt", "frypan");
  child.wait_for("Shaving");
  EXPECT_EQ(shown_in_pan(), before);
}

// While each pour runs, a second finger rests on the vessel, the other taps the pouring thing and
// the vessel, and the next thing is pulled over to the vessel before its turn. None of that may
// take a pour off its course or lose a thing that is still to come.
void pour_fidgeting(Child& child, const char* item, const char* vessel, const char* next) {
  child.drag(item, vessel);
  child.down(3, find(vessel).position().xy());
  for (int tap = 0; tap < 3; ++tap) {
    child.wait(0.4f);
    if (const Object poured = find(item); poured && child.sees(poured)) child.tap_at(poured);
    child.tap_at(vessel);
  }
  if (const Object waiting = find(next); waiting && child.sees(waiting)) {
    child.down(4, waiting.position().xy());
    child.wait_frames(2);
    child.move(4, find(vessel).position().xy());
    child.wait_frames(2);
    child.up(4);
  }
  child.up(3);
}

void pour_all_fidgeting(Child& child, std::initializer_list<const char*> items,
                        const char* vessel) {
  for (const char* const* item = items.begin(); item != items.end(); ++item) {
    pour_fidgeting(child, *item, vessel, item + 1 == items.end() ? "" : item[1]);
  }
}

TEST(BaseMixing, TapsAndASecondFingerDuringThePoursLeaveEveryStepToFinish) {
  Child child(Trial{"Mixing2"});
  child.tap("tissue-1");
  child.wait(2);
  pour_all_fidgeting(child, {"water", "BakingSoda", "salt", "Shaving", "paste"}, "frypan");
  stir_until_offered(child, "Spoon", {-2.05f, 0.2f}, 0.5f, "next");
  child.tap("next");
  pour_all_fidgeting(child, {"WaterJug", "Borax"}, "Cup");
  stir_until_offered(child, "spoon", {-2.45f, 0.2f}, 0.5f, "next");
  child.tap("next");
  pour_all_fidgeting(child, {"WaterJug2", "Glue", "Shaver", "Toothpaste"}, "Bowl");
  stir_until_offered(child, "spoon-mix", {-1.5f, -0.1f}, 0.5f, "CupBorax");
  pour_all_fidgeting(child, {"CupBorax"}, "Bowl");
  stir_until_offered(child, "HandSlime", {0, 0.5f}, 0.5f, "next1");
}

TEST(BaseMixing, ItemsMoveLaysTheTableLikeTheTissue) {
  Child child(Trial{"Mixing2"});
  find("MixingScript").send("ItemsMove");
  child.wait(6);
  for (const auto& [name, place] : kTablePlaces) {
    EXPECT_LT((find(name).position().xy() - place).length(), 0.001f) << name;
  }
}

// Both stages have a "water" and a "ShavingLayer", and the stir must hide the bowl's.
TRIAL(BaseMixing, "Mixing2", {{"PopSlime", 1}, {"Background", 5}}) {
  mix_in_pan(child);
  dissolve_borax(child);
  EXPECT_EQ(backdrop(), "kit/backdrops/popit_party");
  mix_in_bowl(child);
  EXPECT_TRUE(child.sees("mix-3"));
  for (const char* layer : {"water", "Gluee", "ShavingLayer", "ToothPasteL", "BoraxMix"}) {
    EXPECT_EQ(find(layer).scale().x, 1) << layer;
    EXPECT_FALSE(find(layer).sprite().enabled()) << layer;
  }
}

}  // namespace
}  // namespace gloop
