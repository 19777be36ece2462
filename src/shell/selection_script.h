#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// The selection hub: sends the child to one of the 24 activities, and keeps the coins.
class selectionscript : public Component {
 public:
  static constexpr int kPrice = 10;  // coins, paid once for each of the activities 10 and 11
  enum Page { kWheelPage = 1, kSecondPage };

  selectionscript();

  Object CText;                   // the label of the coin count
  std::vector<Object> CoinsText;  // 4 and 5 are the price tag of activity 11
  Object PopUp;
  Object Wheel;
  std::vector<Object> AllObjects;      // the wheel's prizes
  Object MainSelectionObj;             // the first page
  std::vector<Object> SelectionItems;  // 0: the wheel's page; 1 and 2: the second page
  Object b_bg;                         // the overlay that opens the wheel's page,
  Object Luck;                         // and the label on it

  static int MainCoins();
  static void set_MainCoins(int coins);

  void btnSelect(int select);
  void MainSelection(int Select);
  void SpinBtn();
  void Crosss() { PopUp.deactivate(); }

  void on_start() override;
  void on_frame() override;

 private:
  Sequence StartCalling();
  void open_wheel_page();
  void open_second_page();
  void show_coins() const;

  bool ch = false;  // the overlay is fading
};

}  // namespace gloop
