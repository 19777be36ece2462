/*
 * The cosmetic slime scene is tested from the moment the pearl heart has been traced, which the
 * fixture does before each test. From there the tests empty kits, close a tray under a held item,
 * start a knife twice and knead with the hand. Several of them set or read the scene script's
 * fields directly to reach a late step or to see its state.
 */
#include "routes/support/cosmetic.h"

#include "shell/game_manager.h"
#include "slime_recipes/cosmetic/slots.h"
#include "support/stage.h"

namespace gloop {
namespace {

class Cosmetics : public ::testing::Test {
 protected:
  // The child member is declared below but initialised before this body runs, so the scene is
  // already open when the tracing starts.
  Cosmetics() { trace_pearl_heart(child); }

  Child child{Trial{"CosmeticSlime"}};
};

TEST_F(Cosmetics, NineteenPearlsOpenTheTraysAndNinetySixGrainsEmptyAKit) {
  EXPECT_EQ(game().CountRay, 19);
  child.tap("kit button");
  for (const auto& [index, alpha] : {std::pair{kPurple, 0.95f}, {kBlue, 0.475f}}) {
    const CosmeticSlot& slot = kCosmeticSlots[index];
    // The slot table supplies the names, the landing place and the pointers to the script's
    // fields, so the same steps serve either kit.
    child.drag(slot.kit.tag, "bowl");
    child.scribble(std::string(slot.colour) + " tool",
                   Rect::around(slot.kit.lands_at, {1.4f, 1.4f}),
                   [&] { return cosmetic_scene().*slot.kit_done; });
    EXPECT_EQ(cosmetic_scene().*slot.scratches, 96);
    // The second kit's layer ends at 0.475, half the 0.95 of the first, though both take 96
    // grains.
    EXPECT_NEAR(cosmetic_scene().KitLayers[index].sprite().alpha(), alpha, 0.001f);
  }
  EXPECT_FALSE(find("Scratch").audio().playing());
}

TEST_F(Cosmetics, AnItemGoesBackWhenASecondFingerClosesItsTray) {
  child.tap("polish button");
  const Object polish = child.wait_for("RedN");
  const Vec3 place = polish.position();
  const Vec3 scale = polish.scale();
  child.grab(polish);
  child.move_to({-2.6f, 2.4f});
  EXPECT_EQ(polish.scale().x, 1);

  // Finger 0 still holds the polish while finger 1 opens the other tray. The item must return to
  // its old place and scale even though its own release comes only after its tray has closed.
  child.down(1, find("kit button").position().xy());
  child.wait(0.2f);
  child.up(1);
  child.wait_to_see("RedK");
  child.release();
  EXPECT_THAT(polish.position(), IsNear(place));
  EXPECT_EQ(polish.scale(), scale);
}

TEST_F(Cosmetics, AKnifeThatIsStartedTwiceCutsOnce) {
  child.tap("lipstick button");
  child.drag("BlueL", "bowl");
  child.tap("blue knife");
  child.wait(1);
  // The message starts the same knife again a second into its cut. DD must still be false 4.3
  // seconds later and true after two more.
  cosmetic_scene().object().send("Knife4");
  child.wait(4.3f);
  EXPECT_FALSE(cosmetic_scene().DD);
  child.wait(2);
  EXPECT_TRUE(cosmetic_scene().DD);
}

TEST_F(Cosmetics, TheKneadingRestsWhileTheHandDoes) {
  CosmeticSlimeScript& scene = cosmetic_scene();
  // Marking the earlier steps as done takes the scene straight to the kneading without playing
  // them.
  scene.AA = scene.BB = scene.CC = scene.DD = true;
  for (const CosmeticSlot& slot : kCosmeticSlots)
    scene.*slot.kit_done = scene.*slot.polish_done = true;
  child.wait_until("the hand is on its way down", [&] { return scene.HandSlime.position().y < 5; });
  // A finger pressed down during the descent must not pull the hand off its way; it still comes to
  // rest at 2.04.
  child.press({0.6f, 2.8f});
  child.wait(1.5f);
  child.release();
  EXPECT_NEAR(scene.HandSlime.position().y, 2.04f, 1e-4f);

  child.grab("HandCosmetic");
  // The finger goes far beyond the bowl, but the hand stops at the edge of its range.
  child.move_to({-4, -3});
  EXPECT_THAT(scene.HandSlime.position(), IsNear(Vec3{-0.3f, 1.24f}));

  const float progress = find("Fani").clips().progress();
  EXPECT_GT(progress, 0);
  child.wait(6);
  // The finger is still down here, so it is the lack of movement, not a release, that must hold
  // the animation at exactly the same point.
  EXPECT_EQ(find("Fani").clips().progress(), progress);
  EXPECT_FALSE(find("MixingSound").audio().playing());
}

}  // namespace
}  // namespace gloop
