/*
 * Plays the shop, cleaning, airport and payment scenes, reading prices, hints and picture names
 * off the screen and checking the sums made of them. number_on() turns labels into numbers,
 * copy_hint() and type_on_keys() fill in text fields, and go_on() leaves a scene by its next
 * button. Totals and the fare are returned because pay_for_luggage(), at the end, compares them
 * with what its scene shows.
 */
#include "routes/support/roleplay.h"

#include <fmt/format.h>

#include "drive/survey.h"
#include "roleplay/airport/entrance/entrance_manager.h"

namespace gloop {
namespace {

// The number in a label such as "Rem:7" or "3$".
int number_on(Child& child, const Thing& label) {
  const std::string text = child.read(label);
  // Reading starts at the first digit and stoi() stops after the last one in a row, so "Rem:7"
  // gives 7 and "3$" gives 3. A label without digits makes substr() throw, and a minus sign before
  // the number is lost.
  return std::stoi(text.substr(text.find_first_of("0123456789")));
}

std::string picture_of(const Object& object) { return object.sprite().picture().name(); }

void go_on(Child& child) {
  child.wait_for("next");
  child.wait(1);
  child.tap_once("next");
}

void walk_to(Child& child, const Object& good) {
  const auto offset = [good] { return camera().to_view(good.position()).x; };
  // The walk starts at 4 but ends below 3.5, well inside what counts as near: a good 3.8 away is
  // left where it is, while one 5 away is brought to under 3.5.
  if (std::abs(offset()) < 4) return;
  child.hold(offset() > 0 ? "Forward" : "Back", [&] { return std::abs(offset()) < 3.5f; });
  child.wait(0.5f);
}

void rub_clean(Child& child, const char* spot, const char* hand) {
  // The rubbing ends when the hand's scale has reached 0, and only then must the spot be gone.
  child.circle(spot, 0.3f, [=] { return find(hand).scale().x == 0; });
  EXPECT_FALSE(child.sees(spot));
}

}  // namespace

int ring_up_goods(Child& child) {
  int bill = 0;
  // Each round bills and packs one good. The wallet is looked for first, so it ends the loop even
  // if a price shows beside it.
  while (true) {
    child.wait_until("a price or the wallet shows",
                     [&] { return child.sees("TagText") || child.sees("Wallet"); });
    if (child.sees("Wallet")) return bill;
    const int price = number_on(child, "TagText");
    EXPECT_FALSE(child.can_touch("Good copy")) << "it is not on the bill yet";
    // The whole price is one key, not a key for each digit, so a price without a key of its own
    // cannot be entered.
    child.tap("Key " + std::to_string(price));
    child.tap("Plus");
    child.wait(0.6f);
    bill += price;
    EXPECT_EQ(child.read("BillText1"), fmt::format("Bill : {}", bill));
    child.drag("Good copy", "Pack");
  }
}

void give_change(Child& child) {
  // Both labels are read before "Total" is pressed. A wallet of 10 and a bill of 3 leave 7 due.
  const int due = number_on(child, "WalletAmount") - number_on(child, "BillText");
  child.tap("Total");
  child.wait(1.2f);
  for (int left = due; left > 0;) {
    EXPECT_EQ(child.read("Change"), fmt::format("Rem:{}", left));
    // The largest coin that still fits is handed over, so `left` ends at exactly 0: 7 is paid as 5
    // and 2, with "Rem:7" and "Rem:2" read before the coins.
    const int coin = left >= 5 ? 5 : left >= 2 ? 2 : 1;
    child.drag(fmt::format("Coin{} copy", coin), "Wallet");
    left -= coin;
  }
  child.wait_to_see("Full bag copy");
  child.wait_until("the customer has gone", [&] { return !child.sees("Customer copy"); });
  EXPECT_EQ(child.read("BillText"), "Bill : 0");
}

std::vector<std::string> shop_for_the_list(Child& child) {
  child.wait_for_scene("6Shopping");
  child.wait(2);
  std::vector<std::string> list;
  for (int line = 1; line <= 4; ++line) {
    const std::string picture = picture_of(child.wait_to_see("Wanted" + std::to_string(line)));
    // What follows the last slash is also the name of the good's object, by which it is found
    // below. Without a slash, npos + 1 is 0 and the whole name is kept.
    list.push_back(picture.substr(picture.rfind('/') + 1));
  }
  for (const int line : {3, 1, 4, 2}) {
    const Object good = find(list[line - 1]);
    walk_to(child, good);
    child.drag(good, "cart");
    EXPECT_FALSE(child.sees("Wanted" + std::to_string(line)));
    EXPECT_EQ(picture_of(find("cart").child(line - 1)), picture_of(good));
  }
  child.wait(2);
  EXPECT_TRUE(child.sees("Indicator"));
  EXPECT_FALSE(child.sees("next"));
  // With the list done there is nowhere to walk: only the next button is left to invite.
  EXPECT_FALSE(child.sees("Forward"));
  EXPECT_FALSE(child.sees("Back"));
  go_on(child);
  return list;
}

void type_on_keys(Child& child, std::string_view word) {
  // A space has a key with a name of its own; other characters are simply added to "Key ".
  for (const char key : word) child.tap_once(key == ' ' ? "Key space" : std::string("Key ") + key);
  child.wait(0.5f);
}

std::string copy_hint(Child& child, const std::string& field) {
  child.tap(field);
  child.wait(0.5f);
  // The hint belongs to the field just tapped, so it is read only after the tap and a short pause.
  const std::string hint = child.read("HintText");
  type_on_keys(child, hint);
  return hint;
}

int check_out(Child& child) {
  child.wait_for_scene("7CashRegister");
  int sum = 0;
  for (int row = 0; row < 4; ++row) {
    // The typed hint is also the name expected in the bill's row and the name of the object to
    // scan.
    const std::string name = copy_hint(child, "SearchField");
    child.tap("SearchButton");
    child.wait_to_see("TickCross");
    child.wait(0.5f);
    child.tap("AddToBill");
    child.wait(0.5f);
    EXPECT_EQ(child.read(find("Names").child(row)), name);
    sum += number_on(child, find("Prices").child(row));
    child.drag(name, "Scanner");
  }
  child.wait_for("next");
  EXPECT_EQ(number_on(child, "RECIETEBILLTXT"), sum);
  go_on(child);
  return sum;
}

int check_out_in_order(Child& child, const std::vector<std::string>& list,
                       const std::vector<int>& rows) {
  child.wait_for_scene("7CashRegister");
  const auto on_counter = [](const std::string& good) {
    return std::abs(find(good).position().x + 3.36f) < 0.01f;
  };
  // Indexed by row on the list, not by turn, so the rows may come in any order. Each must be a
  // valid index into `list`, which is read without a check.
  std::vector<bool> scanned(list.size(), false);
  int sum = 0;
  for (const int row : rows) {
    child.tap("SearchField");
    child.wait(0.5f);
    type_on_keys(child, list[row]);
    child.tap("SearchButton");
    child.wait_to_see("TickCross");
    child.wait(0.5f);
    child.tap("AddToBill");
    child.wait(0.5f);
    EXPECT_EQ(child.read(find("Names").child(row)), list[row]);
    sum += number_on(child, find("Prices").child(row));
    child.drag(list[row], "Scanner");
    scanned[row] = true;
    // After the last good the next button is due, so the checks below, which want it hidden, must
    // not run.
    if (std::ranges::count(scanned, false) == 0) break;

    child.wait(2);
    EXPECT_FALSE(child.sees("next")) << "a good is still to be scanned";
    EXPECT_FALSE(child.sees("Indicator"));
    // Of the goods left, only the first on the list may stand on the counter. With rows 2, 0, 1,
    // 3, that is row 0 after the first scan, then row 1, then row 3.
    const auto first_left = std::ranges::find(scanned, false) - scanned.begin();
    for (int waiting = 0; waiting < std::ssize(list); ++waiting) {
      if (scanned[waiting]) continue;
      EXPECT_EQ(on_counter(list[waiting]), waiting == first_left) << list[waiting];
    }
  }
  child.wait_for("next");
  for (int row = 0; row < std::ssize(list); ++row) {
    EXPECT_EQ(child.read(find("Names").child(row)), list[row]);
  }
  EXPECT_EQ(number_on(child, "RECIETEBILLTXT"), sum);
  go_on(child);
  return sum;
}

void clean_the_room(Child& child) {
  child.wait_for_scene("Cleaning");
  child.wait_until("the title has faded", [&] { return !child.sees("Title"); });
  for (const Object& piece : find_all_tagged("Dust")) child.drag(piece, "Bin");

  // One tool is held for all of its spots, and let go before the other is picked up.
  child.grab("Cleaner");
  rub_clean(child, "web2", "hand3");
  rub_clean(child, "web1", "hand2");
  rub_clean(child, "dust", "hand1");
  child.release();
  EXPECT_TRUE(find_all_tagged("Dust").empty());

  child.grab("towel");
  rub_clean(child, "wdust1", "hand4");
  rub_clean(child, "wdust2", "hand5");
  child.release();
  go_on(child);
}

void pass_the_entrance(Child& child) {
  child.wait_for_scene("AirportEntrance");
  child.wait(10.5f);
  EXPECT_FALSE(child.can_touch("Start")) << "the body check is still at work";
  child.tap("Start");
  empty_the_bag(child);
}

void empty_the_bag(Child& child) {
  child.wait_for("Item1");
  const Rect bag = *drawn_area_with_children(find("OpenBag"));
  const auto& desk = find_component<EntranceManager>();
  // Whole rectangles are compared, children included, so even a corner of the bag over one of
  // these fails.
  for (const Object& kept : {find("Scanner"), find("LCD"), desk.Charcters.at(desk.CharRandIndex)}) {
    EXPECT_TRUE(bag.intersect(*drawn_area_with_children(kept)).empty())
        << "the open bag hides " << kept.name();
  }
  for (const int item : {2, 3, 1}) {
    const std::string name = picture_of(child.wait_for("Item" + std::to_string(item)));
    // An item's number is its child index on the LCD. Only the last part of the picture's name is
    // compared, so the two may come from different folders.
    EXPECT_TRUE(picture_of(find("LCD").child(item)).ends_with(name.substr(name.rfind('/') + 1)));
    child.drag("Item" + std::to_string(item), "Tray");
  }
  go_on(child);
}

void press_with_overlapping_fingers(Child& child, const std::string& button, float rest) {
  child.wait_for(button);
  const Vec2 on = *Spot(button).centre();
  // The button must reach less than 1.2 above its centre, or the slide would not leave it.
  const Vec2 off = on + Vec2{0, 1.2f};
  const auto land = [&](int finger) {
    child.down(finger, on);
    child.wait(0.15f);
  };
  for (const int finger : {0, 2}) {
    land(finger);
    child.move(finger, off);
    child.wait(0.15f);
  }
  land(1);
  // These lift only once finger 1 is down, so the button's presses overlap, and finger 0 has to be
  // up before it can land again.
  child.up(0);
  child.up(2);
  land(0);
  child.up(0);
  child.wait(rest);
  child.up(1);
  child.wait_frames(1);
}

void take_a_token(Child& child, const std::string& country) {
  child.wait_for_scene("TokenMachine");
  child.wait_for(country);
  child.wait(0.5f);
  child.tap(country);
  child.drag("Token", "Hand");
  go_on(child);
}

void fill_in_the_passport(Child& child) {
  child.tap("HandScanner");
  child.tap("Photo");
  // The name is a std::string so that "/Check" can be joined to it, which gives each field's own
  // button, such as "Name/Check".
  for (const std::string field : {"Number", "Name", "Date"}) {
    copy_hint(child, field);
    child.tap(field + "/Check");
  }
}

void get_a_visa(Child& child, const std::string& country) {
  child.wait_for_scene("VisaDesk");
  fill_in_the_passport(child);
  child.drag("stamp", "Visa");
  EXPECT_TRUE(picture_of(child.wait_to_see("Visa")).ends_with(country));
  go_on(child);
}

int buy_a_ticket(Child& child, const std::string& country) {
  child.wait_for_scene("TicketDesk");
  std::vector<std::string> entries;
  while (entries.size() < 5) {
    entries.push_back(copy_hint(child, "Entry"));
    child.tap("Check");
    child.wait(1.2f);
  }
  // Counted from 0, entry 3 is the country, entry 1 ends the name of the printed ticket's picture,
  // and entry 4 begins with the fare as a number.
  EXPECT_EQ(entries[3], country);
  child.wait_for("next");
  EXPECT_TRUE(picture_of(child.wait_to_see("Printed ticket")).ends_with(entries[1]));
  go_on(child);
  return std::stoi(entries[4]);
}

void press_keys(Child& child, std::string_view keys) {
  for (const char key : keys) {
    child.tap_once(std::string("Key ") + key);
    child.wait(0.15f);
  }
}

void pay_for_luggage(Child& child, int shopping, int fare) {
  child.wait_for_scene("LuggagePayment");
  child.wait(2);
  EXPECT_EQ(number_on(child, "Shopping"), shopping);
  EXPECT_EQ(number_on(child, "Fare"), fare);
  const int luggage = number_on(child, "Luggage");
  // Luggage 20, shopping 15 and fare 300 are keyed as "20+15+300=", and "Sum" must then read 335.
  press_keys(child, fmt::format("{}+{}+{}=", luggage, shopping, fare));
  EXPECT_EQ(number_on(child, "Sum"), luggage + shopping + fare);
  go_on(child);
  child.wait_for_scene("1.Selection");
}

}  // namespace gloop
