/*
 * Checks the player's sum of three amounts on a calculator. on_create takes the amounts from the
 * character's luggage price, the shopping bill and the ticket fare, and keeps their total as the
 * answer. Keys then build up the display text, and TotalBtClick adds it up and compares; a right
 * sum ends the desk, a wrong one leaves the keys on for another try.
 */
#include "roleplay/airport/luggage/luggage_entry_manager.h"

#include <limits>

#include "roleplay/airport/ticket/ticket_data_manager.h"
#include "roleplay/checkout/cash_reg_m.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr int kDisplayLength = 12;
constexpr int kMostPluses = 2;

// Nothing if a part, or the sum, is no 32-bit number.
std::optional<int> add_up(std::string_view sum) {
  const std::size_t plus = sum.find('+');
  const std::optional<int> first = read_number<int>(sum.substr(0, plus));
  if (!first || plus == std::string_view::npos) return first;
  // Adds from the right: "3+20+7" is 3 plus the result of "20+7", which is 27. A trailing plus
  // leaves an empty part, so the whole sum gives nothing.
  const std::optional<int> rest = add_up(sum.substr(plus + 1));
  // Compares before adding, so the addition itself cannot overflow; this relies on parts that are
  // not negative, and the keys type no minus.
  if (!rest || *rest > std::numeric_limits<int>::max() - *first) return std::nullopt;
  return *first + *rest;
}

}  // namespace

LuggageEntryManager::LuggageEntryManager() {
  handle("CalculatorBts", &LuggageEntryManager::CalculatorBts);
  handle("TotalBtClick", &LuggageEntryManager::TotalBtClick);
}

void LuggageEntryManager::on_create() {
  const auto& [character, amounts] = TicketDataManager::instance();
  LuggagePrice = LuggagePrices.at(character);
  ShoppingPrice = CashRegM::instance().TotalShoppingBill;
  TicketPrice = read_number<int>(amounts.at(character)).value();
  PreviousTotal = TicketPrice + LuggagePrice + ShoppingPrice;
  int row = 0;
  for (const int amount : {LuggagePrice, ShoppingPrice, TicketPrice}) {
    TextParent.child(row++).label().text = std::to_string(amount);
  }
}

void LuggageEntryManager::CalculatorBts(int key) {
  std::string& display = CalculatorTxt.label().text;
  if (std::exchange(TotalClickChk, false)) {
    display.clear();
    PlusCounter = totalprice = 0;
  }
  TempString = display;
  StLength = static_cast<int>(display.size());
  if (StLength < kDisplayLength) {
    if (key != kPlusKey) {
      // Key 1 types 0 and key 10 types 9.
      display += std::to_string(key - 1);
    } else if (!display.empty() && PlusCounter < kMostPluses && display.back() != '+') {
      display += '+';
      ++PlusCounter;
    }
    Tick.hide();
  }
  log("String Length is: " + std::to_string(StLength));
}

void LuggageEntryManager::TotalBtClick() {
  std::string& display = CalculatorTxt.label().text;
  if (display.empty()) return;
  // Set before the sum is read, so the next key starts afresh even after a sum that gave nothing.
  TotalClickChk = true;
  TempString = display;
  const std::optional<int> sum = add_up(TempString);
  if (!sum) return;

  totalprice = *sum;
  display = std::to_string(totalprice);
  show_verdict(Tick, TickCrossShow, totalprice == PreviousTotal);
  if (totalprice != PreviousTotal) return;
  TextParent.child(3).label().text = display;
  // With the keys off, the right result stands during the second before the end signs.
  for (const Object& key : CalculatorBase.children()) switch_button(key, false);
  call_after(1, [this] { NextInvoke(); });
}

}  // namespace gloop
