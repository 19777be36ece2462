/*
 * Plays the shop, cleaning and airport games singly and as one long trip. The bill from the till
 * is the value that ties them together: check_out returns it, and fly_to passes it on to be paid
 * with the luggage. Routes that begin after the shop pass 0 instead. Some trips are repeated with
 * another seed, so that they do not rest on a single draw of goods.
 */
#include "routes/support/roleplay.h"

#include "routes/support/menus.h"
#include "routes/support/mixing.h"

namespace gloop {
namespace {

constexpr int kCleaningTile = 3;
constexpr int kCashRegisterTile = 15;

void serve_three_customers(Child& child) {
  choose_activity(child, kCashRegisterTile);
  for (int customer = 0; customer < 3; ++customer) {
    const int bill = ring_up_goods(child);
    // The wallet holds the smaller amount only for bills below 10: a bill of 9 is met with 10,
    // while a bill of exactly 10 already calls for 20.
    EXPECT_EQ(child.read("WalletAmount"), bill < 10 ? "Amount:10" : "Amount:20");
    give_change(child);
  }
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

void fly_to(Child& child, const std::string& country, int shopping_bill) {
  pass_the_entrance(child);
  take_a_token(child, country);
  get_a_visa(child, country);
  // The ticket is bought before the luggage is paid for, although it stands last in the line,
  // because its result is an argument of the outer call.
  pay_for_luggage(child, shopping_bill, buy_a_ticket(child, country));
}

void shop_clean_and_fly(Child& child, const std::string& country) {
  open_playroom_door(child, "6Shopping");
  const std::vector<std::string> list = shop_for_the_list(child);
  child.wait_for_scene("7CashRegister");
  // All goods from the shopping list have to turn up at the till before checking out.
  for (const std::string& good : list) child.wait_to_see(good);
  const int bill = check_out(child);
  clean_the_room(child);
  fly_to(child, country, bill);
}

ROUTE(CashRegister) { serve_three_customers(child); }
SEEDED_ROUTE(CashRegisterAgain, 2) { serve_three_customers(child); }

ROUTE(ShoppingTrip) { shop_clean_and_fly(child, "japan"); }
SEEDED_ROUTE(ShoppingTripAgain, 2) { shop_clean_and_fly(child, "india"); }

// The last good on the list is billed and scanned first, and the till goes on to the others.
SEEDED_ROUTE(ShoppingOutOfTurn, 5) {
  open_playroom_door(child, "6Shopping");
  const std::vector<std::string> list = shop_for_the_list(child);
  // The numbers are places in the list counted from 0, so the fourth good goes first, followed by
  // the second, the first and the third. The list must hold at least four goods.
  const int bill = check_out_in_order(child, list, {3, 1, 0, 2});
  clean_the_room(child);
  fly_to(child, "japan", bill);
}

// Without the supermarket there is no shopping bill.
SEEDED_ROUTE(CleaningTile, 3) {
  choose_activity(child, kCleaningTile);
  do_shopping(child);
  clean_the_room(child);
  fly_to(child, "italy", 0);
}

SEEDED_ROUTE(AirportDoor, 4) {
  open_playroom_door(child, "AirportEntrance");
  fly_to(child, "chile", 0);
}

}  // namespace
}  // namespace gloop
