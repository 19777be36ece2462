#pragma once

// The steps of the role-play. Prices and answers are read off the screen. Each scene's step waits
// for its scene and returns when it has tapped the next button.

#include "routes/support/child.h"

namespace gloop {

// 0.CashRegistery: bills and packs a customer's goods, and returns the sum of their prices.
int ring_up_goods(Child& child);
// Presses "Total" and hands out coins until the customer has gone.
void give_change(Child& child);

// Returns the names of the goods on the list.
std::vector<std::string> shop_for_the_list(Child& child);
// Returns the total on the receipt.
int check_out(Child& child);
// Types the names on the list itself and bills and scans the goods in the order of those rows.
int check_out_in_order(Child& child, const std::vector<std::string>& list,
                       const std::vector<int>& rows);
void clean_the_room(Child& child);

void pass_the_entrance(Child& child);
// From the press of "Start": drags the faulty items into the tray, and goes on.
void empty_the_bag(Child& child);
// Four presses that overlap, as a child's hand makes them: fingers 0 and 2 land on the button and
// slide off, 1 lands and rests, and 0 lands again and lifts there, a click; `rest` seconds later 1
// lifts there too, ending a press that was under way before the click.
void press_with_overlapping_fingers(Child& child, const std::string& button, float rest);
void take_a_token(Child& child, const std::string& country);
// The visa desk, up to where the stamp comes.
void fill_in_the_passport(Child& child);
// These two check that they are about that country. The second returns the fare.
void get_a_visa(Child& child, const std::string& country);
int buy_a_ticket(Child& child, const std::string& country);
void pay_for_luggage(Child& child, int shopping, int fare);

// Taps the field, types what the hint shows on the keyboard in view, and returns that.
std::string copy_hint(Child& child, const std::string& field);
// Taps the keys of the keyboard in view, one for each letter.
void type_on_keys(Child& child, std::string_view word);
// Presses the calculator's keys, one for each character.
void press_keys(Child& child, std::string_view keys);

}  // namespace gloop
