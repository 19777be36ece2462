// The token machine, in a hall that looks out on the runway.

#include "kit/kit.h"
#include "roleplay/airport/token/token_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr Vec2 kMachine{-1.75f, 0};
constexpr int kWishOrder = 30;  // above the passenger
constexpr float kWaveTime = 2.4f;

bool offered(const TokenManager& desk) {
  return desk.Machine.child(0).get<TouchButton>().enabled();
}

// While the countries are offered, a wave of hops runs over the keys in reading order, and rests.
Clip wave(const Object& emblem, int place) {
  const float start = 0.2f * static_cast<float>(place) + 0.01f;  // just after the clip begins
  const auto hop = [&](float rest, float high) {
    return std::vector<Key>{
        {0, rest}, {start, rest}, {start + 0.15f, high}, {start + 0.4f, rest}, {kWaveTime, rest}};
  };
  return Clip(kWaveTime)
      .looping()
      .track(Channel::PoseY, hop(0, 0.12f))
      .track(Channel::PoseScale, hop(1, 1.08f))
      .on(emblem)
      .track(Channel::PoseY, hop(0, 0.16f))
      .track(Channel::PoseScale, hop(1, 1.12f));
}

void add_country_keys(TokenManager& desk) {
  for (int i = 0; i < std::ssize(kCountries); ++i) {
    const auto [row, column] = std::div(i, 3);
    const Prop key = Prop(desk.Machine).spawn(kCountries[i]);
    key.at({1.12f * static_cast<float>(column - 1), 1.17f - 1.22f * static_cast<float>(row)});
    key.picture(kAirport("country_key", kCountries[i]), order::kTable + 1);
    const Prop emblem = key.spawn("emblem").at({0, 0.17f});
    emblem.picture(kAirport(kCountries[i]), order::kTable + 2);
    key.with<FaintUntil>(
        [&desk, i] { return desk.CountryIndex == 0 || desk.CountryIndex == i + 1; });
    key.clip(wave(emblem, i)).with<PlaysWhile>([&desk] { return offered(desk); });
    make_button(key, desk.object(), "CountrySelected", i + 1).off<TouchButton>();
  }
}

// What the passenger thinks of: the world while the countries are offered, and then the country
// chosen, until the token is in place.
void add_wish(TokenManager& desk) {
  const auto chosen = [&desk] { return desk.CountryIndex != 0 && !desk.Indicator.active(); };
  const Prop bubble = spawn("Wish").at({3.45f, 1.85f}).picture(kAirport("thought"), kWishOrder);
  bubble.with<ShownWhile>([&desk, chosen] { return offered(desk) || chosen(); });
  bubble.spawn("world")
      .at({-0.05f, 0.06f})
      .picture(kAirport("globe"), kWishOrder + 1)
      .clip(bob())
      .with<ShownWhile>([&desk] { return offered(desk); });
  const Prop choice = bubble.spawn("choice").at({-0.05f, 0.06f}).scaled(1.3f);
  choice.picture({}, kWishOrder + 1).clip(pop_in()).with<ShownWhile>(chosen);
  choice.with<Once>(chosen, [&desk, choice] {
    choice.sprite().set(kAirport(kCountries.at(desk.CountryIndex - 1)));
    choice.clips().rewind();
  });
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
  add_wish(desk);
  // In the corner beside the passenger, above the queue.
  desk.add_end_signs({3.8f, 1.45f}, scene_index() + 1, {4.05f, -1.6f}, 0.8f);
}

}  // namespace gloop
