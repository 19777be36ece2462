/*
 * Takes a child through the menus, each trip built on a shorter one: tap_activity() starts with
 * enter_hub(), choose_activity() adds the wait for loading, and the Playroom is reached by way of
 * the hub.
 */
#include "routes/support/menus.h"

#include "engine/widgets/scroll_view.h"

namespace gloop {

void enter_hub(Child& child) {
  if (scene_name() == "0.Mainmenu") {
    child.wait_frames(1);
    if (find("LangBox")) child.tap_once("LanguageOk");
    child.tap_once("play");
    child.wait_until("a promotion or the hub shows",
                     [] { return find("ClosePromotion") || scene_name() != "0.Mainmenu"; });
    if (find("ClosePromotion")) child.tap_once("ClosePromotion");
  }
  child.wait_for_scene("1.Selection");
}

void tap_activity(Child& child, int number) {
  enter_hub(child);
  if (number == 10) {
    child.tap_once("Treasures");
    child.tap_once("Button (10)");
  } else if (number == 11) {  // its tile is locked until ten coins are earned, but the wheel has it
    child.tap_once("Tyar");
    child.tap_once("Spin");
    child.tap_once("Prize11");
  } else {
    const std::string tile = "Activity" + std::to_string(number);
    // Until the shelves' x has come down to about 0 the list is still moving, so scroll_to() has
    // to wait.
    child.wait_until("the shelves have swept past",
                     [] { return find("NewSelection").get<ScrollView>().position().x < 0.001f; });
    child.scroll_to(tile);
    child.tap_once(tile);
  }
}

void choose_activity(Child& child, int number) {
  tap_activity(child, number);
  // Leaving the hub is not enough, since the loading scene would then pass for the activity.
  child.wait_until("the activity opens",
                   [] { return scene_name() != "1.Selection" && scene_name() != "LoadingScene"; });
}

void open_playroom_door(Child& child, const std::string& scene) {
  if (scene_name() != "Playroom") {
    enter_hub(child);
    child.tap_once("PlayroomDoor");
  }
  child.tap_once("Door " + scene);
  child.wait_for_scene(scene);
}

}  // namespace gloop
