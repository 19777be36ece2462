#pragma once

#include "engine/engine.h"

namespace gloop {

class Calculator;

// Serves an endless row of customers: their goods one by one, then their payment.
class CashRegistry : public Component {
 public:
  static constexpr float kPackOpenX = 3.78f;
  static constexpr float kPackAwayX = 6;
  static constexpr float kTrayOpenY = -1.8f;
  static constexpr float kTrayShutY = -6;

  CashRegistry();

  std::vector<Sprite> Charactersss;  // the customers' looks
  std::vector<Sprite> ShopItems;
  Object Item, Chrac, Reciept, Beg;  // templates: good, customer, receipt, filled bag
  Object TagText;                    // the price label
  Object HandIndi;                   // points at the key to press
  Object Wallet;

  std::vector<int> ShopedIndexs;   // this customer's goods
  int A = 0;                       // goods brought in so far
  float B = 0;                     // seconds before the next good comes
  int C = 0;                       // goods in all
  int Price = 0;                   // of the current good
  float WalletIntegar = 0;         // the note that the customer pays with
  bool FinishOneCustomer = false;  // false while the change is being handed out
  Object Cal, Belt, Totalbtn, SoundsAll;

  void Buttons(int Select);
  void InstatiateItems() { run(bring_item()); }
  void SceneRestart();
  void completeScene();

  void point_at(const Object& key) const;
  void show_pointer(bool shown) const;

  void on_start() override;
  void on_frame() override;

 private:
  Sequence find_objects();
  Sequence bring_item();
  Sequence next_customer();
  void ask_for_payment();
  static Calculator& calculator();
};

// Marks the scene; it has no behaviour.
class CashManager : public Component {};

}  // namespace gloop
