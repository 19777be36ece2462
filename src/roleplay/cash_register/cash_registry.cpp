/*
 * Runs the till one customer after another. SceneRestart() draws the shopping, bring_item() brings
 * one article and its price per call, and when none is left ask_for_payment() hands over to
 * Calculator. With FinishOneCustomer false and ReturnCash at 0, on_frame() prints the receipt,
 * completeScene() sends the customer off, and next_customer() clears the till and starts again.
 */
#include "roleplay/cash_register/cash_registry.h"

#include <fmt/format.h>

#include "roleplay/cash_register/calculator.h"
#include "roleplay/goods.h"
#include "roleplay/signs.h"
#include "shared/drag_new1.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {

void DragNew1::show_price_label(bool shown) {
  find_component<CashRegistry>().TagText.label().set_enabled(shown);
}

CashRegistry::CashRegistry() { handle("Buttons", &CashRegistry::Buttons); }

Calculator& CashRegistry::calculator() { return find_component<Calculator>(); }

void CashRegistry::Buttons(int Select) {
  if (Select == 1) reload_scene();
  if (Select == 2) go_home();
  if (Select == 3) {
    log("Any other platform");
    open_store_page();
  }
}

void CashRegistry::on_start() {
  run(find_objects());
  SceneRestart();
}

Sequence CashRegistry::find_objects() {
  // The objects are unset until this short wait is over; bring_item() touches them only after its
  // own wait of B seconds, which is 2.
  co_await seconds(0.01f);
  Cal = find("cal");
  Belt = find("Belt");
  Totalbtn = find("Total");
  SoundsAll = find("Sounds");
  log("lOGS");
}

void CashRegistry::SceneRestart() {
  // Keeps on_frame() from ending the customer while ReturnCash is still 0 during the shopping.
  FinishOneCustomer = true;
  game().CharCash = true;
  A = 0;
  B = 2;
  C = random_int(3, 5);
  ShopedIndexs = draw_distinct(C, static_cast<int>(ShopItems.size()));
  InstatiateItems();
}

Sequence CashRegistry::bring_item() {
  // True only for a customer's first article, so that the later calls don't bring in another
  // customer.
  if (game().CharCash) {
    const Object customer = Chrac.copy();
    customer.attach_to(find("ChracObj"));
    customer.sprite().set(Charactersss.at(random_int(0, 2)));
    game().CharCash = false;
    chime("door");
  }
  co_await seconds(B);

  // A counts the articles brought so far. With C at 3, the calls with A at 0, 1 and 2 bring one
  // each, and the next asks for payment.
  if (A >= C) co_return ask_for_payment();
  Belt.clips().enable();
  Item.copy().sprite().set(ShopItems.at(ShopedIndexs.at(A)));
  chime("woosh");
  co_await seconds(1);

  Belt.clips().disable();
  // The price is also the number of its key among the children of Cal, which is how the key is
  // found below.
  Price = random_int(1, 4);
  TagText.label().enable();
  TagText.label().text = fmt::format("{}$", Price);
  chime("scanner");
  show_pointer(true);
  point_at(Cal.child(Price));
  switch_button(Cal.child(Price), true);
  ++A;
}

void CashRegistry::ask_for_payment() {
  const Calculator& till = calculator();
  Wallet.activate();
  // A total of 9 is paid with 10, but a total of exactly 10 with 20, which leaves 10 in change.
  WalletIntegar = till.TotalSum < 10 ? 10 : 20;
  till.WalletAmount.label().text = fmt::format("Amount:{}", WalletIntegar);
  till.WalletAmount.label().enable();
  switch_button(Totalbtn, true);
  show_pointer(true);
  point_at(Totalbtn);
}

void CashRegistry::point_at(const Object& key) const { HandIndi.set_position(key.position().xy()); }

void CashRegistry::show_pointer(bool shown) const {
  HandIndi.sprite().set_enabled(shown);
  HandIndi.child(0).sprite().set_enabled(shown);
}

void CashRegistry::on_frame() {
  if (FinishOneCustomer || calculator().ReturnCash != 0) return;
  // Set again at once, or the next frame would print another receipt.
  FinishOneCustomer = true;
  const Object hint = find("HandNew1");
  hint.hide();
  hint.clips().disable();

  const Object receipt = Reciept.copy();
  receipt.scale_y(1, 2).ease(Ease::Linear);
  hop_to(receipt, {0.6f, 1.03f}, 1, 1).delay(1).on_complete(this, &CashRegistry::completeScene);
  // As a child of the wallet, the receipt vanishes with it in completeScene().
  receipt.set_parent(Wallet);
  receipt.destroy_after(3);
  chime("printer");
  find("Tray").move_y(kTrayShutY, 1).ease(Ease::Linear);
}

void CashRegistry::completeScene() {
  Wallet.deactivate();
  // Child 0 is the present customer only because the one before has been destroyed by now.
  const Object customer = find("ChracObj").child(0);
  const Object bag = Beg.copy();
  hop_to(bag, {1.89f, -0.44f});
  // The bag rides along as the customer's child and is destroyed with them.
  bag.set_parent(customer);
  SoundsAll.child(random_int(0, 5)).audio().play();
  customer.move_x(8, 1).delay(1);
  customer.destroy_after(2);

  calculator().WalletAmount.label().disable();
  calculator().show_bill(0);
  run(next_customer());
}

Sequence CashRegistry::next_customer() {
  ShopedIndexs.clear();
  calculator().Valuesss.clear();
  // Longer than the 2 seconds after which the old customer is destroyed, so the new one is alone
  // under ChracObj.
  co_await seconds(3);

  calculator().RemainingBalancetext.label().disable();
  // The total has to be 0 before the restart, since the next bill and the choice of note are based
  // on it.
  calculator().TotalSum = 0;
  calculator().Clearall();
  SceneRestart();
}

}  // namespace gloop
