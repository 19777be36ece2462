// The luggage desk: the check-in desk with the bag on its scale, the three amounts hanging above,
// and a calculator beside them.

#include <fmt/format.h>

#include "kit/kit.h"
#include "roleplay/airport/luggage/luggage_entry_manager.h"
#include "roleplay/airport/ticket/ticket_data_manager.h"
#include "roleplay/goods.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr Vec2 kCalculator{2.95f, -0.1f};
// Where the rosette and the next button come once the calculator has done its work and gone: in
// the space that it leaves, clear of the desk, the scales and the trolley of bags.
constexpr Vec2 kRosette{2.6f, 1.1f};
constexpr Vec2 kNext{2.6f, -1.2f};

// The legend of the key that leads on to the right sum.
char key_due(const LuggageEntryManager& desk) {
  const std::string sum =
      fmt::format("{}+{}+{}=", desk.LuggagePrice, desk.ShoppingPrice, desk.TicketPrice);
  const std::string typed = desk.TotalClickChk ? "" : desk.CalculatorTxt.label().text;
  return sum.starts_with(typed) ? sum[typed.size()] : '=';
}

void add_amounts(LuggageEntryManager& desk) {
  const Prop board =
      spawn("Board").at({-1.7f, 1.5f}).scaled(0.75f).picture(kAirport("bill_board"), order::kTable);
  const Prop labels = board.spawn("Amounts");
  float y = 1.35f;
  for (const char* name : {"Luggage", "Shopping", "Fare", "Sum"}) {
    labels.spawn(name)
        .at({1.1f, std::exchange(y, y - 0.9f)})
        .text("", {.size = 0.6f, .align = Align::Right});
  }
  desk.TextParent = labels;
  board.spawn("bag").at({-0.92f, 0.35f}).scaled(0.38f).picture(kGoodsArt("full_bag"));
}

// The check-in desk, and in front of it the passenger's own bag on the scale.
void add_check_in() {
  spawn("Check-in").at({-1.45f, -0.35f}).picture(kAirport("luggage_desk"), order::kTable);
  const Prop scales = spawn("Scales").at({-1.25f, -2.42f});
  scales.picture(kAirport("scales"), order::kTable + 2);
  const int character = TicketDataManager::instance().PrevSelectedChar;
  const char* owner = kPassengers.at(character);
  scales.spawn("Bag").at({0, 0.93f}).scaled(1.6f).picture(kAirport("suitcase", owner), 1);
  add_figure(spawn("Passenger").at({-3.95f, -1.75f}).scaled(-0.42f, 0.42f), character);
}

void add_calculator(LuggageEntryManager& desk) {
  const Prop body =
      spawn("Calculator").at(kCalculator).scaled(0.85f).picture(kAirport("calculator"));
  const TextStyle digits{.size = 0.55f, .align = Align::Right, .max_width = 2.4f};
  desk.CalculatorTxt = body.spawn("Display").at({1.2f, 1.85f}).text("", digits, 1);
  desk.Tick = body.spawn("Tick").at({1.5f, 2.45f}).picture({}, 2).hidden();
  desk.TickCrossShow = tick_and_cross();

  const Prop keys = body.spawn("Keys").at({0, 0.8f});
  const auto key = [&](char legend, int place, const char* colour, const char* message,
                       int number) {
    const auto [row, column] = std::div(place, 3);
    const Prop cap = keys.spawn(std::string("Key ") + legend).scaled(1.18f);
    cap.at({0.88f * static_cast<float>(column - 1), -0.88f * static_cast<float>(row)});
    add_key(cap, kSigns("key", colour), {legend}, desk.object(), message, number);
    guide(cap, Gesture::tap(), [&desk, legend] { return key_due(desk) == legend; });
  };
  for (int digit = 0; digit <= 9; ++digit) {
    key(static_cast<char>('0' + digit), (digit + 9) % 10, "white", "CalculatorBts", digit + 1);
  }
  key('+', 10, "orange", "CalculatorBts", LuggageEntryManager::kPlusKey);
  key('=', 11, "green", "TotalBtClick", 0);
  desk.CalculatorBase = keys;

  // A right sum leaves the tick in view for a moment, and then the calculator rolls away.
  body.with<Once>([&desk] { return desk.TotalClickChk && desk.totalprice == desk.PreviousTotal; },
                  [body] { body.move_x(8, 0.5f).ease(Ease::InBack).delay(0.5f); });
}

}  // namespace

void build_luggage_payment() {
  set_stage(kAirport("hall", "purple"));
  auto& desk = add_controller<LuggageEntryManager>();
  desk.LuggagePrices = {2, 3, 4, 5, 6, 7};
  add_amounts(desk);
  add_check_in();
  add_calculator(desk);
  desk.add_end_signs(kRosette, kSelectionHub, kNext);
}

}  // namespace gloop
