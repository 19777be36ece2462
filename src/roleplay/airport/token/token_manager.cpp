/*
 * Lets one country be chosen, then prints a token for the passenger to take. CountrySelected()
 * publishes the choice and starts the print, whose end calls TokenDragActive(); the token dropped
 * on TokenDetection then ends the desk through NextOn().
 */
#include "roleplay/airport/token/token_manager.h"

#include "roleplay/airport/entrance/entrance_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "shared/drag.h"

namespace gloop {

void TokenManager::on_create() {
  admit(EntranceManager::instance().CharRandIndex);
  instance() = {.PrevSelectedChar = PrevSelectedChar};
}

void TokenManager::offer_countries(bool offered) const {
  // Stops one short, because the last child is the token and not a country button.
  for (int i = 0; i < Machine.child_count() - 1; ++i) switch_button(Machine.child(i), offered);
  find("TokenPressIndi").child(0).set_active(offered);
}

void TokenManager::CountrySelected(int country) {
  if (CountryIndex != 0) return;  // a second finger was already down on another country
  // The published copy outlives this scene's choice and gives the later desks their destination.
  CountryIndex = instance().CountryIndex = country;
  token().scale_y(2, 2).ease(Ease::Linear).on_complete(this, &TokenManager::TokenDragActive);
  chime("printer");
  offer_countries(false);
}

void TokenManager::TokenDragActive() {
  hand_out<Drag>(token());
  find("TokenIndicator").show();
}

void TokenDetection::on_trigger_enter(Object other) {
  if (other.tag() != "Shop1") return;
  auto& desk = find_component<TokenManager>();
  const bool held_up = desk.PrevSelectedChar == kAda;
  take(other);
  other.sprite().order = held_up ? 5 : 2;
  other.set_position(held_up ? Vec3{1.505f, -0.475f} : Vec3{1.175f, -0.79f});
  find("TokenIndicator").hide();
  desk.NextOn();
}

}  // namespace gloop
