/*
 * Runs the jelly scene from choices kept outside it: shape and place in the game manager, coins in
 * the preferences. PanelBtn records a place and shows it at once, and closing the panel reloads
 * the scene, whose on_start reads the choices again. A jelly that touches a trigger sends a coin
 * flying, and the count rises when the coin lands, in CoinDOne.
 */
#include "play/jelly/jelly_script.h"

#include "engine/widgets/widgets.h"
#include "shared/list_sweep.h"
#include "shared/steps.h"
#include "shell/counters.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr int kJellyShapes = 15;
constexpr char kCoinsKey[] = "LevelNumber";

}  // namespace

// These names must match the messages that the scene's buttons are built with.
jellyscript::jellyscript() {
  handle("PanelBtn", &jellyscript::PanelBtn);
  handle("PanelEnab", &jellyscript::PanelEnab);
  handle("CrossButton", &jellyscript::CrossButton);
  handle("Reply", &jellyscript::Reply);
  handle("Home", &jellyscript::Home);
}

void jellyscript::on_start() {
  Player = {AllpLayers.at(game().JelloSpriteInt)};
  show_jellies(true);
  Player[0].get<FridgeCollide>().show_coins();
  show_place(game().CoinVal);
  ZembraAds::Hide_Banner();
}

void jellyscript::PanelBtn(int Select) {
  game().CoinVal = Select;
  if (Select >= 0 && Select < kPlaces) show_place(Select);
}

void jellyscript::PanelEnab() {
  log("Enab");
  PlayerPanel.activate();
  sweep_list(*this, "P");
  unlock();
  if (const int coins = FridgeCollide::LevelNumber(); coins >= kCoinsPerLock) {
    log(std::to_string(coins));
  }
  show_jellies(false);
}

void jellyscript::CrossButton() {
  show_jellies(true);
  PlayerPanel.deactivate();
  reload_scene();
}

void jellyscript::Reply() { load_scene(kJellyShapes); }

void jellyscript::Home() { go_home(); }

void jellyscript::add_fresh_jelly() {
  Player.push_back(Playerinst.at(game().JelloSpriteInt).copy());
}

void jellyscript::unlock() const {
  // Whole thousands count: 2500 coins give 2, which opens buttons 1 and 2. The cap keeps the
  // number within Scenebuttons.
  const int opened = std::min(kLocks, FridgeCollide::LevelNumber() / kCoinsPerLock);
  for (int number = 1; number <= opened; ++number) {
    Scenebuttons.at(number).get<Button>().interactable = true;
    find("Lock", number).destroy();
  }
}

void jellyscript::show_place(int place) const {
  for (const Object& backdrop : Scenessss) backdrop.set_active(backdrop == Scenessss.at(place));
  Snowww.set_active(place == kSnowyPlace);
}

void jellyscript::show_jellies(bool shown) {
  // A jelly destroyed at the fridge leaves an empty handle in the list, which has to go before the
  // loop uses it.
  std::erase_if(Player, [](const Object& jelly) { return !jelly; });
  for (const Object& jelly : Player) jelly.set_active(shown);
}

// With nothing stored yet the count starts at 1, so the first lock is 999 coins away.
int FridgeCollide::LevelNumber() { return preferences().get(kCoinsKey, 1); }

void FridgeCollide::set_LevelNumber(int coins) { preferences().set(kCoinsKey, coins); }

void FridgeCollide::show_coins() const {
  CoinsText.label().text = "Coin=" + std::to_string(LevelNumber());
}

void FridgeCollide::on_trigger_enter(Object other) {
  const Object coin = Coinssss.copy_at(find("ChildObj").position().xy());
  hop_to(coin, find("Coins").position().xy(), 1, 1).on_complete(this, &FridgeCollide::CoinDOne);
  wiggle(coin, 180);
  coin.destroy_after(2);

  jellyscript& scene = find_component<jellyscript>();
  if (other.tag() == "Tag1") {
    object().destroy();
    scene.add_fresh_jelly();
  }
  // The coin sent off above is still in the air and not counted, so a lock that it pays for opens
  // at the next touch or when the panel is opened.
  scene.unlock();
}

void FridgeCollide::CoinDOne() {
  set_LevelNumber(add_to_counter(LevelNumber(), 1));
  find("CoinSound").audio().play();
  show_coins();
}

}  // namespace gloop
