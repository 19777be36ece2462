#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The jelly play: the chosen shape in the chosen place, and the panel of places, which coins
// unlock.
class jellyscript : public Component {
 public:
  static constexpr int kPlaces = 7;
  static constexpr int kSnowyPlace = 6;
  static constexpr int kLocks = 5;
  static constexpr int kCoinsPerLock = 1000;  // button n opens at n times this

  jellyscript();

  std::vector<Object> AllpLayers;  // the jelly of each shape, inactive
  std::vector<Object> Player;      // the jellies in play
  std::vector<Object> Playerinst;  // the template of each shape
  Object PlayerPanel;
  std::array<Object, kLocks + 1> Scenebuttons;  // all but the first are locked at the start
  std::array<Object, kPlaces> Scenessss;        // the backdrops
  Object Snowww;

  void PanelBtn(int Select);
  void PanelEnab();
  void CrossButton();
  void Reply();
  void Home();

  void add_fresh_jelly();
  // Opens the buttons that the coins suffice for.
  void unlock() const;
  void on_start() override;

 private:
  void show_place(int place) const;
  void show_jellies(bool shown);
};

// On a jelly: every trigger that it touches gives a coin, and one tagged "Tag1" also swaps it for
// a fresh jelly.
class FridgeCollide : public Component {
 public:
  FridgeCollide(Object coin, Object label) : Coinssss(coin), CoinsText(label) {}

  Object Coinssss;  // the template of a coin
  Object CoinsText;

  // The coins, which are kept between runs.
  static int LevelNumber();
  static void set_LevelNumber(int coins);

  void show_coins() const;
  void CoinDOne();
  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
