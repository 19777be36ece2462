/*
 * Follows the menus from choice to destination, and checks the coins, recipe flags, music and ads
 * they touch on the way. The Menus fixture builds a world of mostly empty scenes, sends messages
 * straight to the hub objects and ticks frames until the next scene is up. The later tests use
 * Child instead, which taps its way through the full game as a player would. Recipe flags and
 * coins are shared through the game manager and the preferences, so a test opens its scene before
 * it sets or reads them.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/scene_list.h"
#include "engine/core/world.h"
#include "engine/widgets/button.h"
#include "routes/support/menus.h"
#include "shell/game_manager.h"
#include "shell/loading_scene.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

using testing::Contains;
using testing::HasSubstr;

int coins() { return preferences().get("MainCoins"); }

// The real menus among empty scenes, to see where the menus lead and nothing else.
class Menus : public testing::Test {
 protected:
  // Starts over with a new world and runs the named scene for twelve frames. Four entries of the
  // scene list keep their own builders, and the rest build nothing, so arriving there costs
  // nothing and shows just the name.
  void open(const std::string& scene) {
    std::vector<SceneEntry> scenes = scene_list();
    for (int i = 0; i < std::ssize(scenes); ++i) {
      if (i != 0 && i != 9 && i != 14 && i != 28) scenes[i].build = [] {};
    }
    catalog::open(GLOOP_BUILD_DIR "/assets");  // also when no test before has
    world_.reset();
    world_.emplace(std::move(scenes), 1);
    world_->start();
    load_scene(scene);
    frames(12);
  }
  // Any failure the world has gathered ends the count here. The ASSERT returns from this helper
  // alone, so the calling test goes on with its next line.
  void frames(int count) {
    for (int i = 0; i < count; ++i) world_->tick();
    ASSERT_THAT(world_->take_failures(), testing::IsEmpty());
  }
  // Gives the scene that a choice leads to. If 30 frames end on the loading screen, 240 more see
  // it through: 270 in all, where the loading test below finds it gone after 265.
  std::string destination() {
    frames(30);
    if (scene_name() == "LoadingScene") frames(240);
    return scene_name();
  }

  std::optional<World> world_;
};

TEST_F(Menus, EachActivitySetsItsRecipeAndTheHubForgetsItAgain) {
  using G = GameManager;
  // A row without a flag is an activity that sets no recipe, and a background left out is 0. The
  // order of the rows matters, because a row's place, counted from 1, is the number sent to the
  // hub.
  const struct {
    const char* scene;
    bool G::*flag = nullptr;
    int background = 0;
  } activities[] = {{"ShoppingNew", &G::GliCheck},
                    {"ShoppingNew", &G::CheckHalo, 1},
                    {"ShoppingNew", &G::CheckUnicorn},
                    {"JellyShapes"},
                    {"ShoppingNew", &G::HorseBool, 4},
                    {"SlimeHandUpdate", &G::BottlesCheck},
                    {"ShoppingNew", &G::MermaidSlime, 2},
                    {"ShoppingNew", &G::ChoclateSlime, 3},
                    {"SuperSlimeNew"},
                    {"Mixing2", &G::SquishyToy},
                    {"SuperSlime"},
                    {"ShoppingNew", &G::CosmeticSLime},
                    {"Mixing2", &G::ToiletBool},
                    {"ShoppingNew", &G::FootballSlime},
                    {"0.CashRegistery"},
                    {"0.FloralSlime", &G::FloralSlime},
                    {"SlimeRecipe"},
                    {"Mixing2", &G::MagnetMain, 7},
                    {"WatermelonCutting", &G::WaterMelon},
                    {"Mixing2", &G::PopSlime, 5},
                    {"0.AntiStress"},
                    {"FrozenMixing", &G::FrozenCheck},
                    {"0.EadibleCollection"},
                    {"0.OreaCut"}};
  int number = 0;
  for (const auto& [scene, flag, background] : activities) {
    SCOPED_TRACE(++number);
    open("1.Selection");
    find("SelectionHub").send("btnSelect", number);
    EXPECT_EQ(destination(), scene);
    EXPECT_TRUE(!flag || game().*flag);
    EXPECT_EQ(game().Background, background);

    load_scene("1.Selection");
    frames(12);
    // Coming back clears the flag that was set, with CheckHalo as the one exception: it is still
    // set on return. For a row without a flag both sides are false.
    EXPECT_EQ(flag && game().*flag, flag == &G::CheckHalo);
    EXPECT_EQ(game().Background, 0);
  }
}

TEST_F(Menus, EveryChoiceEarnsACoinAndATreasureIsPaidForOnce) {
  open("1.Selection");
  // The balances run on from row to row, as the scene is opened once. Activity 10 adds two when
  // chosen again, from -8 to -6, and 4 and 25 add one each. The first choice of 11 takes nine,
  // from -4 to -13, and the second adds two.
  for (const auto& [number, balance] :
       {std::pair{10, -8}, {10, -6}, {4, -5}, {25, -4}, {11, -13}, {11, -11}}) {
    // No frame runs between the messages, so the hub is still there to take the next one, whatever
    // scene it has asked for.
    find("SelectionHub").send("btnSelect", number);
    EXPECT_EQ(coins(), balance);
    EXPECT_EQ(find("CText").label().text, std::to_string(balance) + "$");
  }
}

TEST_F(Menus, CoinsStopAtTheirLimits) {
  open("1.Selection");
  // One more coin would overflow an int here, so the sum has to stop at the limit instead of
  // wrapping to a negative balance.
  preferences().set("MainCoins", INT_MAX);
  find("SelectionHub").send("btnSelect", 4);
  EXPECT_EQ(coins(), INT_MAX);
  preferences().set("MainCoins", INT_MIN);
  find("SelectionHub").send("btnSelect", 10);  // the price, and then the coin for the choice
  EXPECT_EQ(coins(), INT_MIN + 1);
  EXPECT_EQ(find("CText").label().text, std::to_string(INT_MIN + 1) + "$");
}

TEST_F(Menus, SecondTreasureOpensAtTenCoinsOrOncePaidFor) {
  for (const auto& [balance, paid, opens] :
       {std::tuple{9, 0, false}, {10, 0, true}, {0, 1, true}}) {
    open("1.Selection");
    // Set after the scene is up, so the hub has to look at the preferences when the selection is
    // made and not just once at the start.
    preferences().set("MainCoins", balance);
    preferences().set("Unlock2", paid);
    find("SelectionHub").send("MainSelection", 2);
    frames(1);
    EXPECT_EQ(find("Button (11)").get<Button>().enabled(), opens);
    EXPECT_EQ(!find("Padlock"), opens);
    // The price tag goes by payment alone: with ten coins and nothing paid the button is open and
    // the tag still shows.
    EXPECT_EQ(find("Activity11").child("Price").active(), !paid);
  }
}

TEST_F(Menus, ActivityHubLeadsToEachWayOfPlaying) {
  const std::tuple<const char*, int, const char*> choices[] = {
      {"Level", 1, "SMScene10Stratch"},   {"Level", 2, "Dotsplaying"},
      {"Level", 3, "HandPrints"},         {"Level", 4, "MagnetPlay"},
      {"Level", 5, "BubbleBlowing"},      {"Level", 6, "ActivitySelection"},
      {"Level1", 1, "SMScene10Stratch"},  {"Level1", 2, "Dotsplaying"},
      {"Level1", 3, "WatermelonStretch"}, {"Level1", 4, "ActivitySelection"},
      {"MiniGame", 0, "HatCatch"},        {"SimulationScene", 0, "SuperSlimeNew"}};
  for (const auto& [message, number, scene] : choices) {
    open("0.Mainmenu");
    // The flag goes in before the hub is loaded, so that the hub finds a recipe when it starts.
    game().CheckHalo = true;
    load_scene("ActivitySelection");
    frames(2);
    find("ActivitySelection").send(message, number);
    EXPECT_EQ(destination(), scene) << message << number;
  }
}

TEST_F(Menus, LoadingScreenPausesTheMusicAndAsksForAnAdOnTheWay) {
  // The numbers are places in the scene list. For 34 and -1 the game stays on the loading screen.
  const std::tuple<int, bool, const char*> entries[] = {{7, true, "SMScene10Stratch"},
                                                        {6, false, "Dotsplaying"},
                                                        {33, true, "3.Bailna"},
                                                        {34, false, "LoadingScene"},
                                                        {-1, false, "LoadingScene"}};
  for (const auto& [entry, ad, scene] : entries) {
    SCOPED_TRACE(entry);
    open("1.Selection");
    load_through_loading_screen(entry);
    // The checks pin the order of events: by frame 235 the music is silent and the ad has been
    // asked for if due, by 250 the music is back with the loading screen still up, and by 265 the
    // next scene is there.
    frames(235);
    EXPECT_FALSE(music().playing());
    EXPECT_THAT(world_->take_log(), Contains(HasSubstr("Interstitial")).Times(ad ? 1 : 0));
    frames(15);
    EXPECT_TRUE(music().playing());
    EXPECT_EQ(scene_name(), "LoadingScene");
    frames(15);
    EXPECT_EQ(scene_name(), scene);
  }
}

TEST(SelectionHub, EveryActivityCanBeReachedByTouch) {
  for (int number = 1; number <= 24; ++number) {
    SCOPED_TRACE(number);
    Child child("EveryActivity", Trial{"0.Mainmenu"}, 1, Manner::Clumsy);
    tap_activity(child, number);
    // The balance leaves zero when the choice is counted, whichever sign it takes, so one
    // condition serves the priced activities as well.
    child.wait_until("the choice is counted", [] { return coins() != 0; });
    EXPECT_EQ(coins(), number == 10 || number == 11 ? -8 : 2);
  }
}

TEST(SelectionHub, PlaysTheMusicThatAPlaySceneHasPaused) {
  for (const char* scene : {"Dotsplaying", "HandPrints"}) {
    Child child(Trial{scene});
    child.wait(1);
    EXPECT_FALSE(music().playing()) << scene;
    // The play scene has silenced the music, and going home has to bring it back without a tap on
    // the music toggle.
    child.tap("home");
    child.wait_for_scene("1.Selection");
    child.wait(0.5f);
    EXPECT_TRUE(music().playing()) << scene;
  }
}

TEST(ActivityHub, OffersWhatSuitsEachRecipeWithNoTileOverAnother) {
  using Names = std::vector<std::string>;
  const std::pair<const char*, Names> offers[] = {
      {"MermaidSlime", {"PlayPrints", "BubbleScene"}},
      {"CheckHalo", {"PlayPrints", "BubbleScene", "icon-mini-game"}},
      {"WaterMelon", {"PlayWatermelon"}},
      {"MagnetMain", {"PlayMagnet", "PlayPrints"}},
      {"ToiletBool", {}},
      {"FloralSlime", {"PlayPrints"}}};
  // Copied and not referenced, because the list of names is extended below while the table is
  // const.
  for (auto [recipe, expected] : offers) {
    SCOPED_TRACE(recipe);
    Child child(std::string("ActivityHub") + recipe, Trial{"ActivitySelection", {{recipe, 1}}});
    child.wait(1);
    Names offered;
    std::vector<Rect> taken;
    for (const Object& tile : find("Offer").children()) {
      // A tile that cannot be touched counts as not offered, and its place is not held against the
      // others.
      if (!child.can_touch(tile)) continue;
      offered.push_back(tile.name());
      const Rect place = tile.sprite().bounds();
      // Cutting a rectangle to the view leaves it unchanged just when it lies wholly inside.
      EXPECT_EQ(place.intersect(kView), place);
      for (const Rect& other : taken) EXPECT_TRUE(place.intersect(other).empty());
      taken.push_back(place);
    }
    // These three are expected with every recipe in the table; ToiletBool gets nothing else.
    expected.insert(expected.end(), {"PlayStretch", "PlayDots", "PlaySuperSlime"});
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace gloop
