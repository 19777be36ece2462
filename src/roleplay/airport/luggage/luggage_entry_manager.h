#pragma once

#include "roleplay/airport/desk.h"

namespace gloop {

// The last desk: luggage, shopping and ticket are added up on a calculator.
class LuggageEntryManager : public Desk {
 public:
  static constexpr int kPlusKey = 11;  // the key of a digit sends the digit + 1

  LuggageEntryManager();

  std::vector<int> LuggagePrices;  // by character index
  Object CalculatorBase;           // its children are the keys
  Object CalculatorTxt;            // its display
  Object TextParent;               // labels: the three amounts, and the result
  Object Tick;
  std::vector<Sprite> TickCrossShow;

  int LuggagePrice = 0, ShoppingPrice = 0, TicketPrice = 0;
  int PreviousTotal = 0;       // their sum
  std::string TempString;      // the display as last read
  int StLength = 0;            // its length before the last key
  int PlusCounter = 0;         // "+" signs in this sum
  int totalprice = 0;          // the last result
  bool TotalClickChk = false;  // the next key starts a new sum

  void CalculatorBts(int key);
  void TotalBtClick();

  void on_create() override;

 private:
  void NextInvoke() { finish(); }
};

}  // namespace gloop
