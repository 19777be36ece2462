#include <gmock/gmock.h>

#include <map>
#include <set>

#include "drive/survey.h"
#include "engine/core/world.h"
#include "roleplay/airport/entrance/entrance_manager.h"
#include "roleplay/airport/token/token_manager.h"
#include "roleplay/airport/visa/visa_manager.h"
#include "roleplay/people.h"
#include "routes/support/roleplay.h"

namespace gloop {
namespace {

bool is_tick(const Object& mark) { return mark.sprite().picture().name().ends_with("tick"); }

TEST(Airport, EveryPassengerGetsThroughTheDesks) {
  std::set<int> seen;
  for (int seed = 1; seen.size() < kPassengers.size(); ++seed) {
    ASSERT_LT(seed, 100) << "some passenger is never drawn";
    Child child("Airport" + std::to_string(seed), Trial{"AirportEntrance"}, seed);
    const int character = EntranceManager::instance().CharRandIndex;
    if (!seen.insert(character).second) continue;

    const std::string country = kCountries[character];
    pass_the_entrance(child);
    take_a_token(child, country);
    get_a_visa(child, country);
    child.wait_for_scene("TicketDesk");
    child.wait_to_see(kPassengers[character]);
    pay_for_luggage(child, 0, buy_a_ticket(child, country));
  }
}

// The press under way ends with a click of its own once the bag has been scanned: the bag is sent
// to the scanner once all the same, and opens once.
TEST(AirportEntrance, FingersThatOverlapOnStartSendTheBagOnce) {
  Child child(Trial{"AirportEntrance"});
  press_with_overlapping_fingers(child, "Start", 4);
  empty_the_bag(child);
}

TEST(TokenMachine, OfTwoFingersOnTwoCountriesTheFirstToLiftChooses) {
  Child child(Trial{"TokenMachine"});
  child.grab("japan");
  child.down(1, find("ghana").position().xy());
  child.wait(0.3f);
  child.release();
  child.wait(0.3f);
  child.up(1);
  child.wait(0.3f);
  EXPECT_STREQ(kCountries.at(TokenManager::instance().destination()), "japan");
}

// The keys of the machine beckon in turn while a country is awaited, and the passenger thinks of
// the world; then the keys rest, and the passenger thinks of the country chosen.
TEST(TokenMachine, TheKeysBeckonOnlyWhileACountryIsAwaited) {
  Child child(Trial{"TokenMachine"});
  const auto keys_that_move = [&](float time) {
    std::map<std::string, std::optional<Rect>> first;
    for (const char* key : kCountries) first[key] = drawn_area(find(key));
    std::set<std::string> moved;
    for (int frame = 0; frame < static_cast<int>(time * 60); ++frame) {
      child.wait_frames(1);
      for (const char* key : kCountries) {
        if (drawn_area(find(key)) != first[key]) moved.insert(key);
      }
    }
    return moved.size();
  };
  EXPECT_EQ(keys_that_move(2.5f), 0) << "while the passenger walks in";
  EXPECT_FALSE(child.sees("Wish"));

  child.wait_for("italy");
  EXPECT_EQ(keys_that_move(2.5f), kCountries.size());
  EXPECT_TRUE(child.sees("Wish/world"));

  child.tap("peru");
  child.wait(0.5f);
  EXPECT_EQ(keys_that_move(2.5f), 0) << "once a country is chosen";
  EXPECT_FALSE(child.sees("Wish/world"));
  EXPECT_TRUE(child.wait_to_see("Wish/choice").sprite().picture().name().ends_with("peru"));
}

TEST(VisaDesk, ASecondCheckOfTheDateDoesNotCallTheStampAgain) {
  Child child(Trial{"VisaDesk"});
  fill_in_the_passport(child);
  const Object stamp = child.grab("stamp");
  child.move_to("Visa");
  child.release();
  child.tap_at(find("Date").position().xy() + Vec2{1.2f, 0});
  child.wait(1.2f);
  EXPECT_GT(stamp.position().y, 0) << "it stays on the passport";
}

// The same on the photo: the face camera comes down once, and leaves the passport open.
TEST(VisaDesk, FingersThatOverlapOnThePhotoBringTheCameraDownOnce) {
  Child child(Trial{"VisaDesk"});
  child.tap("HandScanner");
  press_with_overlapping_fingers(child, "Photo", 6);
  child.wait(1);
  EXPECT_FALSE(child.sees("FaceCamera"));
  copy_hint(child, "Number");
  child.tap("Number/Check");
  EXPECT_TRUE(child.wait_to_see("Name"));
}

TEST(VisaDesk, AnotherPassengersAnswerIsWrongAndMayBeRetried) {
  Child child(Trial{"VisaDesk"});
  child.tap("HandScanner");
  child.tap("Photo");
  child.tap("Number");
  child.type("246");
  child.tap("Number/Check");
  EXPECT_FALSE(is_tick(child.wait_to_see("Mark")));
  EXPECT_FALSE(child.can_touch("Name"));

  child.tap("Number");
  EXPECT_FALSE(child.sees("Mark"));
  child.erase(3);
  copy_hint(child, "Number");
  child.tap("Number/Check");
  EXPECT_TRUE(is_tick(child.wait_to_see("Mark")));
  EXPECT_TRUE(child.can_touch("Name"));
  EXPECT_FALSE(child.can_touch("Number"));
}

TEST(VisaDesk, TheDiagnosticsTellWhetherTheFormIsOnePassengers) {
  Child child(Trial{"VisaDesk"});
  const PassportForm& form = find_component<VisaManager>();
  form.PNumber.get<InputField>().set_text("246");
  form.Date.get<InputField>().set_text("jan 2");
  World::current().take_log();
  for (const char* name : {"leo", "mia", "nobody"}) {
    form.ChName.get<InputField>().set_text(name);
    form.OkCheck();
  }
  spawn("Test").add<StringTesting>().Pnumbers = {"1", "77778888"};
  child.wait_frames(1);
  EXPECT_THAT(World::current().take_log(),
              ::testing::ElementsAre("I Found it", "Inner Not Found", "Not Found", "1"));
}

TEST(TicketDesk, TheSeatTakesDigitsOnly) {
  Child child(Trial{"TicketDesk"});
  child.tap("Entry");
  child.type("no. 3!");
  child.tap("Check");
  EXPECT_TRUE(is_tick(child.wait_to_see("Mark")));
}

TEST(TicketDesk, TheKeyboardLightsTheWayToTheAnswerWhileTheFieldHasTheFocus) {
  Child child(Trial{"TicketDesk"});
  child.wait_for("Entry");
  EXPECT_FALSE(child.sees("Keys"));
  child.tap("Entry");
  child.tap("Key 8");
  for (const std::string key : {"Key erase", "Key 3"}) {
    EXPECT_TRUE(child.sees(key + "/light")) << key;
    child.tap(key);
  }
  EXPECT_FALSE(child.sees("light"));
  child.tap("Check");
  EXPECT_TRUE(is_tick(child.wait_to_see("Mark")));
  EXPECT_FALSE(child.sees("Keys"));
}

TEST(LuggagePayment, TheCalculatorTakesOnlySoundSums) {
  const struct {
    const char* keys;
    const char* display;
    bool cross;
  } kSums[] = {
      {"+1++2+3+4", "1+2+34", false},
      {"==", "37", true},
      {"+", "", false},
      {"5+=", "5+", false},
      {"2147483648=", "2147483648", false},
      {"2147483647+1=", "2147483647+1", false},
      {"2147483646+19=", "2147483647", true},  // the display was full before the 9
  };
  Child child(Trial{"LuggagePayment"});
  for (const auto& [keys, display, cross] : kSums) {
    press_keys(child, keys);
    EXPECT_EQ(find("Display").label().text, display) << keys;
    EXPECT_EQ(child.sees("Tick"), cross) << keys;
  }

  press_keys(child, "12=");  // the first passenger's luggage and fare, and no shopping
  EXPECT_TRUE(is_tick(find("Tick")));
  child.wait_for("next");
  EXPECT_FALSE(child.can_touch("Key 1"));
}

}  // namespace
}  // namespace gloop
