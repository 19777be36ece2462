/*
 * Turns key presses into amounts, a bill and the change. Digits() collects text until "+" makes it
 * an amount in Valuesss, from which add_to_bill() sums the total anew. TotalAll() then sets the
 * change against the note in CashRegistry, opens the drawer and has take_note() put the note in.
 * CashRegistry empties the amounts and the total between customers.
 */
#include "roleplay/cash_register/calculator.h"

#include <fmt/format.h>

#include <numeric>

#include "roleplay/cash_register/cash_registry.h"
#include "roleplay/signs.h"
#include "roleplay/typing.h"

namespace gloop {

Calculator::Calculator() {
  handle("Digits", &Calculator::Digits);
  handle("TotalAll", &Calculator::TotalAll);
  handle("Clearall", &Calculator::Clearall);
}

void Calculator::Digits(int Select) {
  const auto& registry = find_component<CashRegistry>();
  const Object plus = find("Plus");
  switch_button(registry.Cal.child(registry.Price), false);
  // Any other key turns "+" on, and "+" turns itself off, so an amount can't be added twice by
  // pressing it again.
  switch_button(plus, Select != kPlusKey);
  if (Select == kPlusKey) return add_to_bill();

  // The keys 1, 12 and 5 give "1.5"; 11 stands for 0.
  AppendValues += Select == kZeroKey ? "0" : Select == kPointKey ? "." : std::to_string(Select);
  CalScreen.label().text = AppendValues;
  if (Select == registry.Price) registry.point_at(plus);
}

void Calculator::add_to_bill() {
  // Text that can't be read as a number adds nothing, yet the screen is still cleared.
  if (const auto amount = read_number<float>(AppendValues)) Valuesss.push_back(*amount);
  TotalSum = std::accumulate(Valuesss.begin(), Valuesss.end(), 0.0f);
  show_bill(TotalSum);
  Clearall();

  find_component<CashRegistry>().show_pointer(false);
  find("HandNew").show();
  find_tagged("Price").collider().enable();
  find("Pack").move_x(CashRegistry::kPackOpenX, 0.5f).ease(Ease::Linear);
}

void Calculator::TotalAll() {
  const auto& registry = find_component<CashRegistry>();
  const Object hint = find("HandNew1");
  hint.show();
  hint.clips().enable();
  registry.show_pointer(false);
  switch_button(registry.Totalbtn, false);
  RemainingBalancetext.label().enable();
  // A note of 20 against a total of 12 leaves 8 to hand out.
  set_change(registry.WalletIntegar - TotalSum);

  const Object tray = find("Tray");
  tray.move_y(CashRegistry::kTrayOpenY, 1);
  tray.audio().play();
  run(take_note(registry.WalletIntegar == 20));

  // With no change to give, no coin will end this customer; the landing of the note does.
  if (ReturnCash == 0) {
    hint.hide();
    // Two seconds cover take_note(): one of waiting and one for the hop.
    call_after(2, [] { find_component<CashRegistry>().FinishOneCustomer = false; });
  }
}

// The note waits in the customer's hand until the drawer is open. Its clip is the arc of the hop.
Sequence Calculator::take_note(bool twenty) {
  // The last customer's note stays in the drawer until the next one is taken.
  note_.destroy();
  note_ = Paisay[twenty ? 1 : 0].copy();
  co_await seconds(1);

  note_.set_parent(find("Tray"));
  note_.move_local_to(twenty ? Vec3{1.424f, 0.679f} : Vec3{0.54f, 0.67f}, 1).ease(Ease::Linear);
  note_.clips().enable();
}

void Calculator::Clearall() {
  AppendValues.clear();
  CalScreen.label().text = "0";
}

void Calculator::show_bill(float bill) const {
  BillText.label().text = BillText1.label().text = fmt::format("Bill : {}", bill);
}

void Calculator::set_change(float change) {
  ReturnCash = change;
  RemainingBalancetext.label().text = fmt::format("Rem:{}", change);
}

}  // namespace gloop
