/*
 * Walks through the main menu, the pages of the hub and the lucky wheel. MainMenu enters twice,
 * because the language box is met on the first visit only, and checks at the end that no link was
 * opened. The other routes enter the hub through the shared helper and go on from there.
 */
#include "routes/support/menus.h"
#include "shell/music.h"

namespace gloop {
namespace {

int coins() { return preferences().get("MainCoins"); }

ROUTE(MainMenu) {
  child.wait(2);
  child.tap_once("LanguageOk");
  EXPECT_TRUE(music().playing());

  child.back();
  child.wait_for("Quit");
  // While the question about quitting is open, the menu behind it must not react.
  EXPECT_FALSE(child.can_touch("play"));
  child.tap_once("Stay");
  child.wait(1.2f);
  EXPECT_FALSE(child.sees("Quit"));

  child.tap_once("play");
  child.wait_until("the hub opens", [] {
    // Standing inside the condition, this is checked each time the wait asks again, and not just
    // once the hub is there.
    EXPECT_FALSE(find("Promotion0")) << "it has no page to open";
    return scene_name() == "1.Selection";
  });

  // The second visit has no language box.
  child.back();
  child.wait_for_scene("0.Mainmenu");
  child.tap("play");
  child.wait_for_scene("1.Selection");
  EXPECT_TRUE(opened_links().empty());
}

ROUTE(HubPages) {
  enter_hub(child);
  child.wait(2.6f);
  child.scroll_to("Activity3");
  EXPECT_EQ(child.read("Purse"), "1$");

  child.tap_once("Treasures");
  child.tap_once("Padlock");
  child.wait(1);
  child.tap_once("ClosePopUp");
  EXPECT_TRUE(child.can_touch("Button (10)"));
  child.tap_once("Back");

  child.tap_once("Tyar");
  child.wait(2);
  child.tap_once("Back");

  child.tap("PlayroomDoor");
  for (const char* scene : {"6Shopping", "DeformLooks", "MakeupSlime", "Cooking", "GlowAndOcean",
                            "ConeCutting", "AirportEntrance"}) {
    // The doors are named after the scenes they lead to, so a renamed scene needs a renamed door.
    child.wait_for(std::string("Door ") + scene);
  }
  child.wait(1);
  child.tap("home");
  child.wait(1);
  EXPECT_EQ(scene_name(), "1.Selection");
}

ROUTE(LuckyWheel) {
  enter_hub(child);
  child.tap_once("Tyar");
  child.wait(2);
  // The prize can be taken only after the wheel has been spun.
  EXPECT_FALSE(child.can_touch("Prize7"));
  child.tap("Spin");
  child.wait(2.5f);
  child.tap_once("Prize7");
  child.wait_for_scene("LoadingScene");
  EXPECT_EQ(coins(), 2);
  child.wait(4);
}

}  // namespace
}  // namespace gloop
