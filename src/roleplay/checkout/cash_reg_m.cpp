/*
 * Runs the till from the shopper's arrival to the printed receipt. An item number indexes
 * SearchItems, prices and ShoppedThings, while GotShoppedIndexes turns a bill position into an
 * item number. A search has to find a bought name before AddTobill can fill its row and hand the
 * good out for dragging. The scanner then puts the good aside, brings the search panel back and
 * calls the next one. A good whose collider is off counts as scanned.
 */
#include "roleplay/checkout/cash_reg_m.h"

#include "roleplay/goods.h"
#include "roleplay/signs.h"
#include "roleplay/supermarket/shopping_manager.h"
#include "shared/drag.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr int kCleaningEntry = 3;  // of the loading screen
constexpr int kLastPosition = kListLength - 1;

bool scanned(const Object& good) { return !good.collider().enabled(); }

}  // namespace

CashRegM::CashRegM() {
  // The scene's clip events and buttons call these handlers by name, so a string changed here must
  // change there too.
  handle("FstMove", &CashRegM::FstMove);
  handle("secondmove", &CashRegM::secondmove);
  handle("Chaaracmove", &CashRegM::Chaaracmove);
  handle("inputfieldclicked", &CashRegM::inputfieldclicked);
  handle("SearchOk", &CashRegM::SearchOk);
  handle("AddTobill", &CashRegM::AddTobill);
  handle("NextClick", &CashRegM::NextClick);
}

void CashRegM::on_create() {
  PrevSelectedChar = ShoppingManager::instance().PrevSelectedChar.value_or(0);
  Charcters.at(PrevSelectedChar).activate();
  instance() = {};
  // The list has to be copied before the loop, because good() looks its positions up in
  // GotShoppedIndexes.
  GotShoppedIndexes = ShoppingManager::instance().ShopedIndexs;
  for (int position = 0; position < kListLength; ++position) {
    good(position).activate();
    good(position).set_tag(list_tag(position));
  }
  call_to_counter(0);
}

void CashRegM::on_start() { ZembraAds::Hide_Banner(); }

void CashRegM::on_frame() { leave_on_back_key(); }

void CashRegM::call_to_counter(int position) const {
  if (!scanned(good(position))) good(position).move_x(-3.36f, 1.2f).ease(Ease::Linear);
}

std::optional<int> CashRegM::first_unscanned() const {
  for (int position = 0; position < kListLength; ++position) {
    if (!scanned(good(position))) return position;
  }
  return std::nullopt;
}

void CashRegM::FstMove() { find("Riksha").resume_tweens("1"); }

// The walk and the scaling were built paused and last 1.5 seconds each, so they are started
// together. The clip calls this at 1.4 seconds and Chaaracmove at 2.9, just as the walk ends.
void CashRegM::secondmove() {
  chrac0.show();
  chrac0.resume_tweens("1");
  chrac0.resume_tweens("2");
}

void CashRegM::Chaaracmove() {
  for (const Object& part : ALL) part.activate();
  indiii.activate();
}

void CashRegM::inputfieldclicked() {
  TickCross.hide();
  show_hint(HintText, true);
  SearchingIndicator.deactivate();
  // After kListLength successful searches no name is left to suggest, and reading on would run
  // past the end of the list.
  if (FoundCounter < kListLength) {
    HintText.label().text = SearchItems.at(GotShoppedIndexes.at(FoundCounter));
  }
}

void CashRegM::SearchOk() {
  // A second press during the three-second wait would queue another SearchInvoke, which would find
  // the field already emptied by the first.
  if (searching_) return;
  show_hint(HintText, false);
  if (ShopItemField.get<InputField>().text().empty()) return;
  searching_ = true;
  SearchingIndicator.activate();
  call_after(3, [this] { SearchInvoke(); });
}

void CashRegM::SearchInvoke() {
  searching_ = false;
  indiii.deactivate();
  InputField& field = ShopItemField.get<InputField>();
  inputText = field.text();
  field.set_text("");

  const bool found = bill_position(inputText).has_value();
  switch_button(AddtoBillBt, found);
  show_verdict(TickCross, FoundIndicators, found);
  if (!found) return log("Not Found");

  AfterShopText.label().text = inputText;
  ++FoundCounter;
  InputSearch.deactivate();
  start_pulse(AddtoBillBt, 1.2f);
}

// Goes from name to item number to bill position: if the list is 7, 2, 9, 4, the name of item 9
// gives 2. For an item listed twice it gives the first position.
std::optional<int> CashRegM::bill_position(std::string_view name) const {
  const auto entry = std::ranges::find(GotShoppedIndexes, position_in(SearchItems, name));
  if (entry == GotShoppedIndexes.end()) return std::nullopt;
  return static_cast<int>(entry - GotShoppedIndexes.begin());
}

void CashRegM::AddTobill() {
  stop_pulse(AddtoBillBt);
  TickCross.hide();
  // The label carries the name over from SearchInvoke and is emptied as it is read, which also
  // makes the button's hint conditions false again.
  const std::string name = std::exchange(AfterShopText.label().text, "");
  const std::optional<int> row = bill_position(name);
  if (!row) return;

  ItemsNametxtP.child(*row).label().text = name;
  ItemsPricetxtP.child(*row).label().text = std::to_string(prices.at(GotShoppedIndexes[*row]));
  if (*row == kLastPosition) add_up();

  // A good that has been put aside cannot be scanned again, so the search must come back now.
  if (scanned(good(*row))) return InputSearch.activate();
  hand_out<Drag>(good(*row));
  find("CashRegIndi").show();
}

// Starts from zero, so a repeated call gives the same total: prices of 10, 25, 5 and 40 make 80
// each time. The sum runs over the list, so an item listed twice is charged twice.
void CashRegM::add_up() {
  TotalShoppingBill = 0;
  for (const int item : GotShoppedIndexes) TotalShoppingBill += prices.at(item);
  TotalBill.label().text = find("RECIETEBILLTXT").label().text = std::to_string(TotalShoppingBill);
  instance().TotalShoppingBill = TotalShoppingBill;
}

void CashRegM::NextClick() { load_through_loading_screen(kCleaningEntry); }

void CashRItemDetection::on_trigger_enter(Object other) {
  zembra::click();
  find("glitter4").particles().play();
  const std::optional<int> position = list_position(other);
  if (!position) return;

  chime("scanner");
  take(other);
  other.set_position({-7.3f, -2.09f});
  SearchField.activate();
  find("CashRegIndi").hide();
  // Child 1 is the bag, spawned right after the scanner under the same parent. The order of those
  // two spawns matters here.
  if (*position == 0) object().parent().child(1).activate();
  // Goods may be billed and scanned out of turn: the till is done only when none is left, and
  // only the first good still to scan is called, so that two never stand on the counter at once.
  const CashRegM& till = find_component<CashRegM>();
  if (const std::optional<int> next = till.first_unscanned()) return till.call_to_counter(*next);

  chime("printer");
  find("RECIETE").scale_y(0.25f, 1.2f).ease(Ease::Linear);
  call_after(0.9f, [this] { RecipteInvo(); });
}

// The total was written into this label by add_up() while it was hidden, so it only needs
// enabling. This happens 0.9 seconds into the 1.2 that the paper takes to grow.
void CashRItemDetection::RecipteInvo() {
  find("RECIETEBILLTXT").label().enable();
  Indicator.activate();
  NextBt.activate();
}

}  // namespace gloop
