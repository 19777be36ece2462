#pragma once

#include <array>

#include "engine/engine.h"
#include "roleplay/typing.h"

namespace gloop {

// The supermarket's till: looks the four goods up by name and bills them.
class CashRegM : public Component {
 public:
  // What the luggage desk reads of the last checkout.
  struct Published {
    int TotalShoppingBill = 0;
  };
  static Published& instance() { return run_state<Published>(); }

  CashRegM();

  // By item number.
  std::vector<Object> ShoppedThings;
  Texts SearchItems;
  std::vector<int> prices;

  Object ShopItemField;                  // the search field
  Object InputSearch;                    // the panel around it
  Object HintText, AfterShopText;        // labels: the name expected next, the one last found
  Object ItemsNametxtP, ItemsPricetxtP;  // the bill's columns; each child is a row's label
  Object TotalBill;                      // label
  Object SearchingIndicator, TickCross, AddtoBillBt;
  std::vector<Sprite> FoundIndicators;  // tick, cross
  Object indiii;                        // points at the field until the first result
  std::vector<Object> Charcters;
  Object chrac0;              // the shopper who arrives
  std::array<Object, 3> ALL;  // what the screen shows from then on

  int PrevSelectedChar = 0;
  std::vector<int> GotShoppedIndexes;  // item numbers, by bill position
  std::string inputText;               // of the last search
  int FoundCounter = 0;
  int TotalShoppingBill = 0;

  // The shopper's arrival.
  void FstMove();
  void secondmove();
  void Chaaracmove();

  void inputfieldclicked();
  void SearchOk();
  void SearchInvoke();
  void AddTobill();
  void NextClick();

  void call_to_counter(int position) const;
  // The bill position of the first good that has not been put aside yet.
  std::optional<int> first_unscanned() const;
  bool searching() const { return searching_; }

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  Object good(int position) const { return ShoppedThings.at(GotShoppedIndexes.at(position)); }
  // Of the good with that name, if it was bought.
  std::optional<int> bill_position(std::string_view name) const;
  void add_up();

  bool searching_ = false;
};

// The scanner: puts a billed good aside and calls the next; after the last it prints the receipt.
class CashRItemDetection : public Component {
 public:
  Object SearchField, Indicator, NextBt;

  void RecipteInvo();

  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
