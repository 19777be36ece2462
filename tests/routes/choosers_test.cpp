/*
 * Opens the pages of a recipe book one by one, and picks bowls in a chooser that locks most of
 * them until a score is reached. The routes go in through the menu, while the score test starts
 * the chooser directly with a stored score.
 */
#include "drive/survey.h"
#include "routes/support/menus.h"
#include "shell/game_manager.h"
#include "slime_mixing/super_slime_chooser/super_slime_selection.h"

namespace gloop {
namespace {

ROUTE(RecipeBook) {
  choose_activity(child, 17);
  child.wait(2.6f);  // the list's sweep
  for (int page = 0; page < 11; ++page) {
    const std::string number = std::to_string(page);
    child.scroll_to("Recipe" + number);
    child.tap("Recipe" + number);
    child.tap("Page" + number + "/Slime");
    for (const Object& thing : active_objects()) {
      if (thing.name() != "Ingredient") continue;
      // Both sides are multiplied by the x scale, so this expects a uniform scale. A collider side
      // of 1.2 at scale 0.8 gives 0.96 and passes.
      const Vec3 reach = thing.collider().size * thing.scale().x;
      EXPECT_GE(std::min(reach.x, reach.y), 0.9f) << "page " << page;
    }
    child.wait(1);
    EXPECT_FALSE(child.sees("home"));
    child.tap("Back");
    child.wait_for("home");
    EXPECT_FALSE(find("Page", page));
    EXPECT_EQ(find("Paper").sprite().color, kWhite);
  }
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

ROUTE(SuperSlimeChooser) {
  choose_activity(child, 9);
  for (int bowl = 3; bowl <= 12; ++bowl) EXPECT_FALSE(child.can_touch(find("Bowl", bowl))) << bowl;
  // Tapping a locked bowl must not leave the scene, or Bowl2 could not be tapped afterwards.
  child.tap_at("Bowl3");
  child.wait(1.5f);
  child.tap("Bowl2");
  child.wait_for_scene("SuperSlime");
  EXPECT_EQ(game().SuperSlimeInt, 2);
}

TEST(SuperSlimeChooser, UnlocksABowlAtExactlyItsScore) {
  for (const auto& [score, last_open] : {std::pair{999, 2}, {4999, 8}, {5000, 9}, {20000, 12}}) {
    Child child(Trial{"SuperSlimeNew", {}, {{"LevelNumber1", score}}});
    child.wait(0.1f);
    const SuperSlimeSelection& scene = find_component<SuperSlimeSelection>();
    for (int bowl = 1; bowl <= 12; ++bowl) {
      EXPECT_EQ(child.can_touch(find("Bowl", bowl)), bowl <= last_open) << score << ' ' << bowl;
      if (bowl <= 2) continue;
      // A locked bowl looks locked: it stands pale under a glass dome.
      const Object cloche = scene.Locks.at(bowl - 3).child("Cloche");
      // A dome that isn't seen becomes an empty area. That can't cover the bowl, so the comparison
      // below comes out false, as an open bowl needs.
      const Rect dome = child.sees(cloche) ? *drawn_area(cloche) : Rect{};
      const Rect drawn = *drawn_area_with_children(find("Bowl", bowl));
      EXPECT_EQ(dome.intersect(drawn) == drawn, bowl > last_open) << score << ' ' << bowl;
    }
  }
}

}  // namespace
}  // namespace gloop
