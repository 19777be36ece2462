// The token machine, in a hall that looks out on the runway.

#include "kit/kit.h"
#include "roleplay/airport/token/token_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr Vec2 kMachine{-1.75f, 0};

void add_country_keys(TokenManager& desk) {
  for (int i = 0; i < std::ssize(kCountries); ++i) {
    const auto [row, column] = std::div(i, 3);
    const Prop key = Prop(desk.Machine).spawn(kCountries[i]);
    key.at({1.12f * static_cast<float>(column - 1), 1.17f - 1.22f * static_cast<float>(row)});
    key.picture(kAirport("country_key", kCountries[i]), order::kTable + 1);
    key.spawn("emblem").at({0, 0.17f}).picture(kAirport(kCountries[i]), order::kTable + 2);
    key.with<FaintUntil>(
        [&desk, i] { return desk.CountryIndex == 0 || desk.CountryIndex == i + 1; });
    make_button(key, desk.object(), "CountrySelected", i + 1).off<TouchButton>();
  }
}

}  // namespace

void build_token_machine() {
  set_stage(kAirport("hall", "pink"));
  auto& desk = add_controller<TokenManager>();
  desk.Charcters = add_figures(spawn("Passengers"), {5.6f, -0.3f}, 0.4f);

  const Prop machine = spawn("Machine").at(kMachine);
  desk.Machine = machine.picture(kAirport("token_machine"), order::kTable);
  add_country_keys(desk);
  const Prop token = machine.spawn("Token").tagged("Shop1").at({0, -1.2f});
  add_paper(token, kAirport("token"), order::kItem, 2)
      .box({1, 0.5f}, {0, -0.22f})
      .off<BoxCollider>();

  hint_hand("hand", kMachine + Vec2{1.12f, -0.05f}).under(spawn("TokenPressIndi")).inactive();
  add_arrow("TokenIndicator", {0.95f, -0.6f}, 55);
  guide_to(token, spawn("Hand").at({1.6f, -0.8f}).trigger({1.5f, 2.6f}).with<TokenDetection>());
  desk.add_end_signs({3.6f, 1.5f}, scene_index() + 1);
}

}  // namespace gloop
