/*
 * Fits the hub to the flags that earlier scenes left in game(), then turns button numbers into
 * scene loads. The fitting is done once, in on_start(); after that the buttons reach their methods
 * by the names handled in the constructor.
 */
#include "shell/activity_selection.h"

#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr int kStretchEntry = 7;  // of the loading screen's scene table

// A place in the scene list, unlike the 7 above, which is a row of the loading screen's table.
constexpr int kDotsScene = 7;
constexpr int kPrintsScene = 13;
constexpr int kBubbleScene = 25;
constexpr int kMagnetScene = 29;
constexpr int kWatermelonScene = 36;
constexpr int kMiniGameScene = 43;

}  // namespace

ActivitySelection::ActivitySelection() {
  handle("Level", &ActivitySelection::Level);
  handle("Level1", &ActivitySelection::Level1);
  handle("MiniGame", &ActivitySelection::MiniGame);
  handle("SimulationScene", &ActivitySelection::SimulationScene);
}

void ActivitySelection::on_start() {
  rating().count_event();
  rating().ask_if_due();
  suit_recipe();
  music().play_if_silent();
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
}

// The flags are tested one by one, so several can apply. `Items` is placed when neither the magnet
// nor the watermelon flag is set, or when the floral one is; if both cases hold, the second call
// sets the same values again.
void ActivitySelection::suit_recipe() const {
  if (game().CheckHalo) MiniGameCandy.activate();
  if (game().WaterMelon) {
    Watermelon.activate();
    for (const Object& activity : RemainActivities) activity.deactivate();
  }
  if (game().MagnetMain) {
    MagnetBubble[0].activate();
    MagnetBubble[1].deactivate();
  } else if (!game().WaterMelon) {
    place_items();
  }
  if (game().ToiletBool) {
    for (const Object& activity : OneActivity) activity.deactivate();
  }
  if (game().FloralSlime) {
    find("BubbleScene").destroy();
    place_items();
  }
}

void ActivitySelection::place_items() const {
  Items.set_position(Psts[0]);
  Items.set_scale(Psts[1]);
}

void ActivitySelection::on_frame() { leave_on_back_key(); }

void ActivitySelection::Level(int button) {
  if (button == kStretch) load_through_loading_screen(kStretchEntry);
  if (button == kDots) load_scene(kDotsScene);
  if (button == kPrints) load_scene(kPrintsScene);
  if (button == kMagnet) load_scene(kMagnetScene);
  if (button == kBubble) load_scene(kBubbleScene);
}

// Button 3 is kPrints in Level(), which loads scene 13, but kWatermelonStretch here, which loads
// scene 36.
void ActivitySelection::Level1(int button) {
  if (button == kStretch || button == kDots) Level(button);
  if (button == kWatermelonStretch) load_scene(kWatermelonScene);
}

Sequence ActivitySelection::MiniGame() {
  // Disabled before the pause, so that a second tap does not start the sequence again.
  find("icon-mini-game").get<TouchButton>().disable();
  co_await seconds(0.3f);
  load_scene(kMiniGameScene);
}

}  // namespace gloop
