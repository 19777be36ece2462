/*
 * Drives a simulated child through the cash register, the supermarket and the checkout, then
 * checks what is drawn, what can be touched and what the texts read. Several cash register tests
 * share a helper that rings up the goods and then overwrites the till's total, so that the test
 * and not the prices decides the change due. The checkout tests share a fixture that gives each
 * test its own child and goes through search, billing and scanning.
 */
#include "drive/survey.h"
#include "roleplay/cash_register/calculator.h"
#include "roleplay/checkout/cash_reg_m.h"
#include "roleplay/goods.h"
#include "routes/support/roleplay.h"

namespace gloop {
namespace {

// Plays up to the payment, and alters the bill so that this much change is due.
void owe_change(Child& child, float change) {
  // The note follows from what the goods came to: a bill of 7 gives 10, so a change of 8 makes the
  // total 2, while a bill of 12 gives 20 and the total stays 12.
  const float note = ring_up_goods(child) < 10 ? 10 : 20;
  Calculator& till = find_component<Calculator>();
  till.TotalSum = note - change;
  till.show_bill(till.TotalSum);
}

// None of the picture is cut off: what is cut ends on the edge of the view.
bool shows_whole(const Object& thing) {
  const std::optional<Rect> drawn = drawn_area(thing);
  // An empty optional counts as not whole. The comparisons are strict because an area that ends
  // exactly on an edge can't be told from one that was cut there.
  return drawn && drawn->left > kView.left && drawn->right < kView.right &&
         drawn->bottom > kView.bottom && drawn->top < kView.top;
}

TEST(CashRegister, TheBagWaitsOutOfSightAndOpensWholeAndClearOfTheEdge) {
  Child child(Trial{"0.CashRegistery"});
  child.wait_to_see("TagText");
  EXPECT_FALSE(drawn_area(find("Pack"))) << "away";
  // A label that starts with 3 leads to "Key 3". Only the first character is used, so this works
  // for prices of a single digit.
  child.tap("Key " + child.read("TagText").substr(0, 1));
  child.tap("Plus");
  child.wait(0.6f);
  EXPECT_TRUE(shows_whole(find("Pack")));
  EXPECT_LE(drawn_area(find("Pack"))->right, kView.right - 0.5f);
}

TEST(CashRegister, TheOpenDrawerShowsWholeWithItsNoteAndCoins) {
  Child child(Trial{"0.CashRegistery"});
  owe_change(child, 8);
  child.tap("Total");
  child.wait(2.2f);
  for (const char* part : {"Tray", "Note copy", "Coin1 copy", "Coin2 copy", "Coin5 copy"}) {
    EXPECT_TRUE(shows_whole(find(part))) << part;
  }
}

TEST(CashRegister, ACustomerWithNoChangeDueLeavesAfterTotal) {
  Child child(Trial{"0.CashRegistery"});
  owe_change(child, 0);
  give_change(child);
  EXPECT_GE(ring_up_goods(child), 3) << "the next customer comes";
}

TEST(CashRegister, ACoinBeyondTheChangeIsRefused) {
  Child child(Trial{"0.CashRegistery"});
  owe_change(child, 1);
  child.tap("Total");
  // Both coins exceed the 1 that is due, so the remainder must still read 1 after each of them,
  // and the smallest coin must then still be accepted.
  for (const char* coin : {"Coin5 copy", "Coin2 copy"}) {
    child.drag(coin, "Wallet");
    EXPECT_EQ(child.read("Change"), "Rem:1");
  }
  child.drag("Coin1 copy", "Wallet");
  EXPECT_EQ(child.read("Change"), "Rem:0");
}

TEST(CashRegister, ThePriceLabelHidesWhileTheGoodIsHeld) {
  Child child(Trial{"0.CashRegistery"});
  child.wait_to_see("TagText");
  child.tap("Key " + child.read("TagText").substr(0, 1));
  child.tap("Plus");
  child.grab("Good copy");
  EXPECT_FALSE(child.sees("TagText"));
  child.release();
  EXPECT_TRUE(child.sees("TagText"));
}

TEST(CashRegister, AKeyThatIsNotDueWigglesAndTypesNothing) {
  Child child(Trial{"0.CashRegistery"});
  child.wait_to_see("TagText");
  // This relies on the first price not starting with 9, for then this key would be the one that is
  // due.
  child.tap_at(find("Key 9").position().xy());
  EXPECT_NE(find("Key 9").angle(), 0);
  EXPECT_EQ(child.read("CalScreen"), "0");
}

// A price typed twice would make a bill that no note covers.
TEST(CashRegister, TwoFingersOnOneKeyTypeThePriceOnce) {
  Child child(Trial{"0.CashRegistery"});
  child.wait_to_see("TagText");
  const std::string price = child.read("TagText").substr(0, 1);
  const Vec2 key = child.grab("Key " + price).position().xy();
  // The first finger leaves the key while the second presses it, and then comes back. Both are
  // thus lifted over the same key, one after the other, and a price of 4 must read "4" and not
  // "44".
  child.move_to(key + Vec2{0, 2});
  child.down(1, key);
  child.move_to(key);
  child.up(1);
  child.release();
  child.wait(0.5f);
  EXPECT_EQ(child.read("CalScreen"), price);
}

// Let go, a walk goes on to the next good that the view centres on, where the view's edges fall
// between two goods.
TEST(Supermarket, AWalkLetGoStopsAtTheNextGoodAndTurnsRoundAtTheEnd) {
  Child child(Trial{"6Shopping"});
  EXPECT_FALSE(child.can_touch("Back"));
  child.hold("Forward", 1);
  child.wait(2);
  const float stopped = find("Rig").position().x;
  EXPECT_NEAR(stopped, find("pear").position().x, 0.1f) << "the first good past x 5";
  for (const Good& good : kGoods) {
    // The inner difference is the good's distance from the centre of the view, and kView.right is
    // half the view's width. If that half were 5, a good 5.6 away would have a gap of 0.6 and
    // pass, and one 5.2 away would fail with 0.2.
    const float edge_gap = std::abs(std::abs(find(good.name).position().x - stopped) - kView.right);
    EXPECT_GT(edge_gap, 0.5f) << good.name << " lies across an edge of the view";
  }

  child.hold("Forward", 2);
  EXPECT_FLOAT_EQ(find("Rig").position().x, 10.4f);
  EXPECT_FALSE(child.can_touch("Forward"));
  EXPECT_LT(find("char-8").position().x, 10.4f) << "the puppy leads the way back";
}

TEST(Supermarket, NobodyMarchesOnTheSpotAfterAFingerSlidesOffTheButton) {
  Child child(Trial{"6Shopping"});
  child.grab("Forward");
  // The finger is lifted away from the button, so the walk has to end without a release over it.
  // The clips still run just after that, and must be off once the walk has had time to finish.
  child.move_to({2, 2});
  child.release();
  EXPECT_TRUE(find("char-8").clips().enabled());
  child.wait(2.5f);
  EXPECT_FALSE(find("char-8").clips().enabled());
}

// Without the supermarket, the goods are apple, milk, egg and cake.
class Checkout : public ::testing::Test {
 protected:
  // Reports whether the good was found, judged by whether AddToBill can be touched. The wait has
  // to outlast the search, or a good that exists would be reported as missing.
  bool search(const std::string& name) {
    child.tap("SearchField");
    child.type(name);
    child.tap("SearchButton");
    child.wait(3.1f);
    return child.can_touch("AddToBill");
  }
  void sell(const std::string& name) {
    // A failed ASSERT_TRUE leaves only this function, and the test that called it goes on.
    ASSERT_TRUE(search(name));
    child.tap("AddToBill");
    child.drag(name, "Scanner");
  }

  Child child{Trial{"7CashRegister"}};
};

TEST_F(Checkout, FindsOnlyTheExactNameOfABoughtGood) {
  // The texts differ from a good's name by a capital or a trailing space, or hold format
  // characters, a byte that UTF-8 never uses, or a very long word. The search after the loop shows
  // that the field still works after them.
  for (const std::string& text :
       Texts{"Apple", "apple ", "fish", "{}%s\xff\xe2\x82\xac", std::string(5000, 'w')}) {
    EXPECT_FALSE(search(text)) << text;
  }
  EXPECT_TRUE(search("apple"));
}

TEST_F(Checkout, ASecondPressDuringTheSearchDoesNothing) {
  copy_hint(child, "SearchField");
  child.tap("SearchButton");
  child.wait(1);
  child.tap("SearchButton");
  child.wait(4);
  EXPECT_TRUE(child.can_touch("AddToBill"));
}

TEST_F(Checkout, GoodsMayBeSoldOutOfTurnOrBilledTwice) {
  sell("milk");
  ASSERT_TRUE(search("milk"));
  child.tap("AddToBill");
  child.wait(0.5f);
  // The milk has been scanned before, so billing it again gives nothing to drag. That is why these
  // steps are written out and sell() is not called a second time.
  EXPECT_FALSE(find("milk").has<Touchable>());

  sell("apple");
  child.wait(1.5f);
  EXPECT_FALSE(child.sees("milk")) << "it stays put aside";
  sell("egg");
  sell("cake");
  child.wait_for("next");
  EXPECT_EQ(child.read("TotalBill"), "11");
}

}  // namespace
}  // namespace gloop
