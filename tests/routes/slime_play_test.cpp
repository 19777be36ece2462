/*
 * Tests the play scenes by themselves, most of them opened without making a slime first. They
 * check that watermelon slime hides what does not belong to it, that mixing stops with the press,
 * that the back key leads to the hub and that stirring earns points.
 */
#include "routes/support/slime_play.h"

#include "routes/support/menus.h"

namespace gloop {
namespace {

TRIAL(WatermelonPlays, "ActivitySelection", {{"WaterMelon", 1}}) {
  play_dots(child);
  child.tap("PlayStretch");
  child.wait_for_scene("SMScene10Stratch");
  child.wait_to_see("rind");
  EXPECT_FALSE(child.sees("fingers"));
  EXPECT_FALSE(child.sees("HandBtn"));
}

TRIAL(PressMixing, "PressMixing") {
  child.hold("Slime", 2);
  // Compared for equality after the wait for the coach, so the clip must not have moved at all
  // since the release.
  const float progress = find("Slime").clips().progress();
  child.wait_to_see("Coach");
  EXPECT_EQ(find("Slime").clips().progress(), progress) << "it mixes only while it is pressed";
  knead_rainbow(child);
  EXPECT_FALSE(child.sees("Bar"));
  EXPECT_FALSE(child.can_touch("Slime"));
}

TEST(SlimeActivities, TheBackKeyLeadsToTheSelectionHub) {
  for (const char* scene : {"PressMixing", "SuperSlime", "BubbleBlowing"}) {
    Child child(Trial{scene});
    child.back();
    EXPECT_EQ(scene_name(), "1.Selection") << scene;
  }
}

ROUTE(SuperSlime) {
  choose_activity(child, 11);
  child.wait_for_scene("SuperSlime");
  child.wait(1);
  child.carefully([&] {
    for (int round = 0; round < 2; ++round) {
      // The score is shown with a colon in front, which substr(1) removes: ":20" is read as 20,
      // and ":30" is expected after the stirring.
      const int before = std::stoi(child.read("Score").substr(1));
      // Three seconds counted in frames, so the stirring lasts equally long however fast the test
      // itself runs.
      const int until = frame_count() + 3 * kFramesPerSecond;
      child.stir("Slime", {0, 0}, 1.4f, [&] { return frame_count() > until; });
      EXPECT_EQ(child.read("Score"), ":" + std::to_string(before + 10));
      child.wait_to_see("Coins");
      child.wait_until("the coin lands", [] { return find("Coinsound").audio().playing(); });
      EXPECT_FALSE(child.sees("Coins"));
    }
  });
  child.tap("home");
  child.wait_for_scene("1.Selection");
}

}  // namespace
}  // namespace gloop
