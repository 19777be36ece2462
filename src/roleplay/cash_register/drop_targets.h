#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

struct Coin {
  int value;
  const char* tag;
  const char* place;  // the name of its well in the drawer
  float angle;
};
inline constexpr std::array<Coin, 3> kCoins{
    {{1, "1Rupee", "One", 0}, {2, "2Rupee", "Two", 0}, {5, "5Rupee", "Five", -90}}};

// The shopping bag: takes a good, and calls for the next.
class packCollide : public Component {
 public:
  void on_trigger_enter(Object other) override;
};

// The customer's wallet: takes the coins that the change allows.
class WalletCollide : public Component {
 public:
  std::array<Object, kCoins.size()> Rupess;  // coin templates

  // Lays a new coin of that kind in its well.
  void refill(std::size_t kind) const;
  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
