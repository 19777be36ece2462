#pragma once

#include <algorithm>

#include "roleplay/airport/desk.h"

namespace gloop {

// The machine at which the country is chosen; it gives out a token for the passenger.
class TokenManager : public Desk {
 public:
  // What the later desks read of the last visit. The start values serve if there has been none.
  struct Published {
    int PrevSelectedChar = 0;
    int CountryIndex = 0;  // from 1; 0 until a country is pressed

    // The chosen country's place in the desks' lists, or else the first.
    int destination() const { return std::max(CountryIndex - 1, 0); }
  };
  static Published& instance() { return run_state<Published>(); }

  TokenManager() { handle("CountrySelected", &TokenManager::CountrySelected); }

  Object Machine;        // its children are the country buttons, and last the token
  int CountryIndex = 0;  // from 1

  void CountrySelected(int country);
  void NextOn() { finish(); }

  void on_create() override;
  void on_start() override { walk_in({1.89f, -0.93f}, 0.55f); }

 private:
  void arrived() override { offer_countries(true); }
  void offer_countries(bool offered) const;
  void TokenDragActive();
  Object token() const { return Machine.child(6); }
};

// Takes the token into the passenger's hand.
class TokenDetection : public Component {
 public:
  void on_trigger_enter(Object other) override;
};

}  // namespace gloop
