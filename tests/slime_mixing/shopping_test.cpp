/*
 * Each recipe flag opens the shop with its own goods beside four staples, and the flag also
 * decides which scene follows the shopping. The tests compare the goods that can be touched, then
 * shop to the end and see where the child is led.
 */
#include <set>

#include "routes/support/mixing.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

std::set<std::string> goods_on_offer(const Child& child) {
  std::set<std::string> names;
  for (const Object& good : find_all_tagged("Shop1")) {
    // Goods that are tagged but cannot be touched are left out, so the set holds what is really on
    // offer.
    if (child.can_touch(good)) names.insert(good.name());
  }
  return names;
}

TEST(Shopping, OffersTheStaplesAndTheRecipesOwnGoods) {
  const std::map<std::string, std::set<std::string>> own_goods{
      {"GliCheck", {"Glitter", "Sequins"}}, {"MermaidSlime", {"Shell"}},
      {"ChoclateSlime", {"Chocolate"}},     {"CosmeticSLime", {"Lipstick"}},
      {"FootballSlime", {"Football"}},      {"HorseBool", {"Unicorn"}},
      {"CheckHalo", {"Pumpkin"}},           {"CheckUnicorn", {}}};
  // The pair is copied on purpose, because the staples are added to the expected set while the map
  // itself is const.
  for (auto [flag, expected] : own_goods) {
    Child child(Trial{"ShoppingNew", {{flag, 1}}});
    child.wait(0.2f);
    expected.insert({"Glue", "Borax", "Foam", "Soda"});
    EXPECT_EQ(goods_on_offer(child), expected) << flag;
  }
}

TEST(Shopping, CleaningAndFootballLeaveThroughTheLoadingScreen) {
  // Both recipes pass through the loading screen, so the entry number is what tells their
  // destinations apart.
  for (const auto& [flag, entry] : {std::pair{"CheckUnicorn", 3}, {"FootballSlime", 22}}) {
    Child child(Trial{"ShoppingNew", {{flag, 1}}});
    do_shopping(child);
    child.wait_for_scene("LoadingScene");
    EXPECT_EQ(loading_screen_entry(), entry);
  }
}

TRIAL(Shopping, "ShoppingNew", {{"MermaidSlime", 1}, {"Background", 2}}) {
  do_shopping(child);
  child.wait_for_scene("Mixing2");
}

}  // namespace
}  // namespace gloop
