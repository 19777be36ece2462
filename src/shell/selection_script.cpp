/*
 * Turns a press on a numbered button into a payment, game flags, a background and a scene load.
 * The table holds what differs between the activities, and begin() carries out whichever row
 * btnSelect() picks. The flags live in the GameManager, where later scenes can read them, so the
 * hub clears the last activity's shortly after it starts. Coins and purchases live in the
 * preferences, and show_coins() has to be called after a change to bring the label up to date.
 */
#include "shell/selection_script.h"

#include <array>
#include <optional>

#include "engine/widgets/widgets.h"
#include "shell/counters.h"
#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/overlay_fade.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

using Game = GameManager;

// What an activity's button sets, and where it leads.
struct Activity {
  // A pointer to a member lets the table name the GameManager's bool to set. Null sets none, as
  // for activity 4.
  bool Game::*flag = nullptr;
  // Optional because 0 is a real choice, as for activity 3. Left empty, it keeps the 0 that
  // forget_last_recipe() has set.
  std::optional<int> background = {};
  const char* unlock_key = nullptr;  // the preference that says it has been paid for
  std::optional<int> entry = {};     // of the loading screen's scene table,
  // Read only when entry is empty: activity 2 goes through the loading screen with entry 10, while
  // activity 4 loads index 15 directly.
  int scene = 0;                     // or else a build index
};

// clang-format off
constexpr std::array<Activity, 24> kActivities{{
    /*  1 */ {.flag = &Game::GliCheck, .entry = 10},
    /*  2 */ {.flag = &Game::CheckHalo, .background = 1, .entry = 10},
    /*  3 */ {.flag = &Game::CheckUnicorn, .background = 0, .scene = kIngredientShop},
    /*  4 */ {.scene = 15},
    /*  5 */ {.flag = &Game::HorseBool, .background = 4, .entry = 10},
    /*  6 */ {.flag = &Game::BottlesCheck, .entry = 12},
    /*  7 */ {.flag = &Game::MermaidSlime, .background = 2, .entry = 10},
    /*  8 */ {.flag = &Game::ChoclateSlime, .background = 3, .entry = 10},
    /*  9 */ {.entry = 27},
    /* 10 */ {.flag = &Game::SquishyToy, .unlock_key = "Unlock", .scene = kBaseMixing},
    /* 11 */ {.unlock_key = "Unlock2", .scene = 26},
    /* 12 */ {.flag = &Game::CosmeticSLime, .entry = 10},
    /* 13 */ {.flag = &Game::ToiletBool, .scene = kBaseMixing},
    /* 14 */ {.flag = &Game::FootballSlime, .scene = kIngredientShop},
    /* 15 */ {.entry = 21},
    /* 16 */ {.flag = &Game::FloralSlime, .entry = 24},
    /* 17 */ {.entry = 26},
    /* 18 */ {.flag = &Game::MagnetMain, .background = 7, .scene = kBaseMixing},
    /* 19 */ {.flag = &Game::WaterMelon, .scene = 33},
    /* 20 */ {.flag = &Game::PopSlime, .background = 5, .scene = kBaseMixing},
    /* 21 */ {.entry = 23},
    /* 22 */ {.flag = &Game::FrozenCheck, .entry = 29},
    /* 23 */ {.entry = 30},
    /* 24 */ {.entry = 31},
}};
// clang-format on

void earn(int coins) {
  selectionscript::set_MainCoins(add_to_counter(selectionscript::MainCoins(), coins));
}

// The price is taken whatever the balance. What has been paid for earns an extra coin.
void pay_once(const char* unlock_key) {
  // btnSelect() adds its own coin afterwards, so the first choice of activity 10 passes -10 and
  // then 1 to earn(), and later choices pass 1 twice.
  if (preferences().get(unlock_key) == 0) {
    earn(-selectionscript::kPrice);
    preferences().set(unlock_key, 1);
  } else {
    earn(1);
  }
}

// The load comes last, so that the flag and the background are in place for the next scene.
void begin(const Activity& activity) {
  if (activity.unlock_key) pay_once(activity.unlock_key);
  if (activity.flag) game().*activity.flag = true;
  if (activity.background) game().Background = *activity.background;
  if (activity.entry) {
    load_through_loading_screen(*activity.entry);
  } else {
    load_scene(activity.scene);
  }
}

// CheckGli and CheckHalo stay until the next activity is chosen.
void forget_last_recipe() {
  // A flag that is added to the table belongs in this list too, or it stays set for the activities
  // that follow. Clearing Anim also lets the next soup hide its layers again, in
  // Dragmix2::grind().
  for (bool Game::*flag :
       {&Game::HorseBool,     &Game::HandActivityBool, &Game::SceneShuffle, &Game::MermaidSlime,
        &Game::ChoclateSlime, &Game::Mixbottles,       &Game::SquishyToy,   &Game::ToiletBool,
        &Game::CosmeticSLime, &Game::Football,         &Game::GliCheck,     &Game::BottlesCheck,
        &Game::FootballSlime, &Game::CheckUnicorn,     &Game::Football1,    &Game::FloralSlime,
        &Game::MagnetMain,    &Game::WaterMelon,       &Game::PopSlime,     &Game::FrozenCheck,
        &Game::Anim}) {
    game().*flag = false;
  }
  game().Background = 0;
  game().ColorVal = 0;
}

}  // namespace

selectionscript::selectionscript() {
  handle("btnSelect", &selectionscript::btnSelect);
  handle("MainSelection", &selectionscript::MainSelection);
  handle("SpinBtn", &selectionscript::SpinBtn);
  handle("Crosss", &selectionscript::Crosss);
}

// Without a stored count the player starts with 1 coin.
int selectionscript::MainCoins() { return preferences().get("MainCoins", 1); }

void selectionscript::set_MainCoins(int coins) { preferences().set("MainCoins", coins); }

void selectionscript::on_start() {
  rating().count_event();
  rating().ask_if_due();
  run(auto_scroll(find("NewSelection"), {1, 0}, {0, 1}, 2));
  run(StartCalling());
}

Sequence selectionscript::StartCalling() {
  co_await seconds(0.1f);
  // Until this point, 0.1 seconds into the scene, the flags and the background of the last
  // activity still stand.
  forget_last_recipe();
  music().volume = kHubMusicVolume;
  music().play_if_silent();  // the play scenes pause it, and their home buttons lead straight here
  show_coins();
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
}

void selectionscript::on_frame() {
  leave_on_back_key(kMainMenu);
  if (ch) {
    // The result is kept in ch, so the fade goes on frame by frame until fade_overlay() returns
    // false. The label copies the overlay's alpha and so fades with it.
    ch = fade_overlay(b_bg.sprite());
    Luck.label().color.a = b_bg.sprite().alpha();
  }
}

void selectionscript::btnSelect(int select) {
  // Both are cleared before begin(), because activity 2 sets CheckHalo there and a later reset
  // would wipe it out.
  game().CheckGli = false;
  game().CheckHalo = false;
  // Buttons count from 1 and the table from 0, so button 24 reads row 23. A number outside 1 to 24
  // starts nothing, but still earns the coin below.
  if (select >= 1 && select <= std::ssize(kActivities)) begin(kActivities[select - 1]);
  earn(1);
  show_coins();
}

void selectionscript::show_coins() const { CText.label().text = std::to_string(MainCoins()) + "$"; }

void selectionscript::MainSelection(int Select) {
  MainSelectionObj.deactivate();
  if (Select == kWheelPage) open_wheel_page();
  if (Select == kSecondPage) open_second_page();
}

void selectionscript::open_wheel_page() {
  find("Tyar").collider().disable();
  SelectionItems.at(0).activate();
  SelectionItems.at(1).deactivate();
  SelectionItems.at(2).deactivate();
  b_bg.show();
  Luck.label().enable();
  // Hands the overlay to on_frame(), which leaves it alone until this is set.
  ch = true;
}

void selectionscript::open_second_page() {
  SelectionItems.at(1).activate();
  SelectionItems.at(2).activate();
  const bool paid = preferences().get("Unlock2") == 1;
  if (paid) {
    CoinsText.at(4).deactivate();
    CoinsText.at(5).deactivate();
  }
  // Checked once, as the page opens: 10 coins are enough and 9 are not. Otherwise the button stays
  // as it was.
  if (paid || preferences().get("MainCoins") >= kPrice) find("Button (11)").get<Button>().enable();
}

void selectionscript::SpinBtn() {
  // 2000 degrees are five full turns and 200 degrees more. The prizes' colliders go on as the turn
  // begins, not when it ends.
  Wheel.turn_by(2000, 2);
  for (const Object& prize : AllObjects) prize.collider().enable();
}

}  // namespace gloop
