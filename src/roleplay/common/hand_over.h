#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace gloop {

inline constexpr int kListLength = 4;  // goods on the shopping list

// What the managers of the role-play publish for the scenes after them. Each part lasts until the
// next scene of its kind replaces it. Its start values serve a scene that is entered out of turn.
struct HandOver {
  struct Supermarket {
    std::optional<int> PrevSelectedChar;
    std::vector<int> ShopedIndexs{0, 1, 2, 3};
  } supermarket;

  struct Checkout {
    int TotalShoppingBill = 0;
  } checkout;

  struct Entrance {
    int CharRandIndex = 0;
  } entrance;

  struct TokenMachine {
    int PrevSelectedChar = 0;
    int CountryIndex = 0;  // from 1; 0 until a country is pressed

    // The chosen country's place in the desks' lists, or else the first.
    int destination() const { return std::max(CountryIndex - 1, 0); }
  } token;

  struct TicketDesk {
    int PrevSelectedChar = 0;
    std::vector<std::string> Amount;  // by character index
  } ticket;
};

inline HandOver& hand_over() { return run_state<HandOver>(); }

}  // namespace gloop
