/*
 * Takes slimes from the jar list to pouring, stretching and kneading, and checks where each way
 * leads. The pour and the list share one scene, and flags kept by the game decide which of them
 * shows. HandSlime therefore goes round through the list several times, while
 * HandSlimeToSuperSlime checks that leaving by the back key clears SceneShuffle. The remaining
 * tests set such flags directly and start in the middle of the path.
 */
#include <gmock/gmock.h>

#include "routes/support/menus.h"
#include "routes/support/slime_play.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// The caller names the next scene because it depends on the jar: 8 leads to PressMixing, while 1,
// 3 and 4 lead to HandActivitySelection.
void choose_slime(Child& child, int slime, const char* next_scene) {
  const std::string jar = "Jar" + std::to_string(slime);
  child.wait_for_scene("SlimeHandUpdate");
  child.wait(2.6f);  // the list's sweep
  child.scroll_to(jar);
  child.tap(jar);
  child.wait_for_scene(next_scene);
}

// The look is the ending of the heap's picture name: "lava" expects "play/hand_slime/heap.lava".
// Lava is also the one look whose fire has to burn; for any other the fire must be off.
void watch_pour(Child& child, const std::string& look) {
  child.wait_for_scene("SlimeHandUpdate");
  child.wait_to_see("hath");
  EXPECT_FALSE(find("PANEL"));
  const Object heap = find("SlimeDown");
  EXPECT_EQ(heap.sprite().picture().name(), "play/hand_slime/heap." + look);
  EXPECT_EQ(heap.get<Fire>().enabled(), look == "lava");
  child.wait(1);
  child.tap(heap);
  EXPECT_TRUE(heap.audio().playing());
  child.wait_for("end replay");
}

ROUTE(HandSlime) {
  choose_activity(child, 6);
  choose_slime(child, 3, "HandActivitySelection");
  child.tap("Pour");
  watch_pour(child, "lava");
  child.tap_once("end replay");

  choose_slime(child, 1, "HandActivitySelection");
  child.tap("Stretch");
  child.wait_for_scene("SMScene10Stratch");
  stretch_slime(child);
  EXPECT_THAT(find("MBMix1").sprite().picture().name(), ::testing::EndsWith("galaxy"));
  child.tap_once("Forward");

  choose_slime(child, 8, "PressMixing");
  knead_rainbow(child);
  child.tap("next");
  watch_pour(child, "pink");
  child.tap_once("end home");
  child.wait_for_scene("1.Selection");
}

ROUTE(HandSlimeToSuperSlime) {
  choose_activity(child, 6);
  choose_slime(child, 4, "HandActivitySelection");
  child.tap_once("PlaySuperSlime");
  child.wait_for_scene("SuperSlimeNew");
  child.back();
  child.wait_for_scene("1.Selection");
  child.wait(0.2f);
  EXPECT_FALSE(game().SceneShuffle) << "the next visit begins with the list";
}

TEST(HandActivities, BothHandlersLeadToTheSamePlaces) {
  struct Case {
    int activity;
    const char* scene;
    bool hand_mode;
  };
  for (const char* handler : {"Level", "Level1"}) {
    // The first entry has to name Case, since the list's element type is deduced from it; the
    // plain braces after it are then converted to that type.
    for (const auto& [activity, scene, hand_mode] : {Case{1, "SMScene10Stratch", true},
                                                     {2, "SlimeHandUpdate", false},
                                                     {3, "HandActivitySelection", true}}) {
      // For activities 1 and 2 the flag starts as the opposite of what is expected, so the handler
      // itself has to change it. For 3 it starts true and has to stay so.
      Child child(Trial{"HandActivitySelection", {{"HandActivityBool", activity != 1}}});
      find("HandActivitySelection").send(handler, activity);
      child.wait(0.2f);
      EXPECT_EQ(scene_name(), scene) << handler << activity;
      EXPECT_EQ(game().HandActivityBool, hand_mode) << handler << activity;
    }
  }
}

// With these two values set, the scene opens on the pour at once, with no jar to choose first.
TRIAL(MermaidPour, "SlimeHandUpdate", {{"SceneShuffle", 1}, {"HandActivityNumber", 4}}) {
  watch_pour(child, "mermaid");
}

}  // namespace
}  // namespace gloop
