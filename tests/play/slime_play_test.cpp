#include "routes/support/slime_play.h"

#include "kit/hints.h"
#include "shell/game_manager.h"
#include "shell/music.h"

namespace gloop {
namespace {

TEST(SlimePlay, EachSceneNumbersTheRecipesItsOwnWayAndShowsTheirLook) {
  struct Case {
    std::map<std::string, int> fields;
    std::string look;
    std::array<int, 4> colours;  // in the order of `scenes`
  };
  const std::pair<const char*, const char*> scenes[] = {{"SMScene10Stratch", "MBMix1"},
                                                        {"Dotsplaying", "Color"},
                                                        {"HandPrints", "Flav"},
                                                        {"BubbleBlowing", "BaseFlav"}};
  const Case cases[] = {
      {{{"ColorVal", 5}}, "orange", {5, 5, 5, 5}},
      {{{"ToiletBool", 1}, {"ColorVal", 4}}, "toilet_purple", {4, 4, 4, 4}},
      {{{"MermaidSlime", 1}}, "mermaid", {8, 8, 8, 0}},
      {{{"CheckGli", 1}, {"CheckHalo", 1}}, "halloween", {4, 4, 4, 4}},
      {{{"FloralSlime", 1}, {"FrozenCheck", 1}}, "frozen", {13, 14, 13, 10}},
      {{{"CosmeticSLime", 1}}, "cosmetic", {12, 13, 12, 9}},
      {{{"MagnetMain", 1}, {"ColorVal", 14}}, "magnetic", {10, 11, 11, 14}},
      {{{"WaterMelon", 1}, {"ColorVal", 2}}, "watermelon", {11, 12, 2, 2}},
  };
  for (const Case& each : cases) {
    for (int i = 0; const auto& [scene, slime] : scenes) {
      SCOPED_TRACE(each.look + " in " + scene);
      Child child(Trial{scene, each.fields});
      child.wait_frames(2);
      EXPECT_EQ(game().ColorVal, each.colours[i++]);
      EXPECT_TRUE(find(slime).sprite().picture().name().ends_with("." + each.look));
    }
  }
}

TEST(Stretch, AResetInTheMiddleOfAPullPutsItBackAndItWorksAgain) {
  Child child(Trial{"SMScene10Stratch", {{"CheckHalo", 1}}});
  stretch_slime(child);
  EXPECT_GT(GameManager1::Instance().countMaxPower, 0);
  pull_hands(child, 4);
  child.tap("RestBtn");
  child.wait(1);
  EXPECT_EQ(GameManager1::Instance().countMaxPower, 0);
  EXPECT_EQ(find("InnerBar").sprite().fill, 0);
  EXPECT_EQ(find("HandL1").local_position(), (Vec3{-2.15f, -1}));
  EXPECT_LT(find("MBMix3").sprite().bounds().width(), 2);
  stretch_slime(child);
}

TEST(Stretch, AChildWhoStopsAfterOnePullIsShownHowToGoOn) {
  Child child(Trial{"SMScene10Stratch"});
  const auto shown_goal = [&] { return child.wait_to_see("Coach").get<HintHand>().gesture.goal.x; };
  pull_hands(child, 4);
  EXPECT_LT(std::abs(shown_goal()), 1);
  pull_hands(child, 1.2f);
  EXPECT_GT(std::abs(shown_goal()), 4);
}

TEST(Stretch, TheButtonHidesAndShowsTheHandsByTurns) {
  Child child(Trial{"SMScene10Stratch"});
  for (const bool shown : {false, true, false}) {
    child.tap_once("HandBtn");
    child.wait(0.5f);
    EXPECT_EQ(child.sees("fingers"), shown);
  }
}

TEST(Stretch, AHandSlimeKeepsItsLookAndLeavesInSilence) {
  Child child(Trial{"SMScene10Stratch",
                    {{"HandActivityBool", 1},
                     {"HandActivityNumber", 3},
                     {"SceneShuffle", 1},
                     {"WaterMelon", 1}}});
  child.wait(0.5f);
  EXPECT_EQ(find("MBMix3").sprite().picture().name(), "play/stretch/half_left.lava");
  EXPECT_TRUE(child.sees("HandBtn"));
  child.back();
  EXPECT_FALSE(game().SceneShuffle);
  EXPECT_NE(scene_name(), "ActivitySelection");
}

TEST(Dots, AToyStaysWhereItIsDroppedAndShieldsTheSlime) {
  Child child(Trial{"Dotsplaying"});
  child.wait(1);
  child.drag("frog", {1, 0});
  child.tap("frog");
  child.wait(0.5f);
  EXPECT_GT(find("frog").position().x, 0);
  EXPECT_FALSE(find("Dent copy"));
  child.tap("Poker");
  EXPECT_EQ(find("Dent copy").position(), Vec3{});
}

TEST(HandPrints, OnlyOnePrintIsUnderWayAtATime) {
  Child child(Trial{"HandPrints"});
  child.tap_at({-1, -1});
  child.tap_at({1, -1});
  child.wait(2);
  ASSERT_EQ(find("Container").child_count(), 1);
  EXPECT_NEAR(find("Print copy").position().x, -1, 0.01f);
  child.wait(3);
  EXPECT_EQ(find("Container").child_count(), 0);
}

}  // namespace
}  // namespace gloop
