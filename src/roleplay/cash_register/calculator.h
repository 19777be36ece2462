#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The till's keys, the bill and the change.
class Calculator : public Component {
 public:
  // What the keys send that are not 1 to 9.
  static constexpr int kZeroKey = 11;
  static constexpr int kPointKey = 12;
  static constexpr int kPlusKey = 13;

  Calculator();

  Object CalScreen, BillText, BillText1, WalletAmount, RemainingBalancetext;  // labels
  std::array<Object, 2> Paisay;  // templates of the notes of 10 and 20

  std::vector<float> Valuesss;  // the amounts added for this customer
  std::string AppendValues;     // typed since the last "+"
  float TotalSum = 0;
  float ReturnCash = 0;  // change still to hand out

  void Digits(int Select);
  void TotalAll();
  void Clearall();

  void show_bill(float bill) const;
  void set_change(float change);

 private:
  void add_to_bill();
  Sequence take_note(bool twenty);

  Object note_;  // the last one that went into the drawer
};

}  // namespace gloop
