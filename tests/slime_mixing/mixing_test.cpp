#include "routes/support/mixing.h"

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
