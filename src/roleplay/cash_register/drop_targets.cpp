/*
 * Handles what is dropped on the bag and on the wallet. A priced good that enters the bag is
 * destroyed, and the registry is asked for the next one while the bag slides away. A coin that the
 * wallet accepts comes off the change held by the calculator, and a fresh copy takes its place in
 * the drawer.
 */
#include "roleplay/cash_register/drop_targets.h"

#include "roleplay/cash_register/calculator.h"
#include "roleplay/cash_register/cash_registry.h"
#include "roleplay/signs.h"
#include "shell/zembra.h"

namespace gloop {

void packCollide::on_trigger_enter(Object other) {
  if (other.tag() != "Price") return;
  zembra::hit(object());
  find("click_1").audio().play();
  other.destroy();
  find("HandNew").hide();

  // The sequence has read B by now, so a customer's second good still waits.
  auto& registry = find_component<CashRegistry>();
  registry.InstatiateItems();
  registry.B = 0;
  object().move_x(CashRegistry::kPackAwayX, 0.5f).ease(Ease::Linear);
}

void WalletCollide::on_trigger_enter(Object other) {
  const auto coin = std::ranges::find(kCoins, other.tag(), &Coin::tag);
  if (coin == kCoins.end()) return;
  auto& till = find_component<Calculator>();
  const auto value = static_cast<float>(coin->value);
  // A coin worth more than the change still due is refused: with 3 due, a 5 is turned down, a 2
  // leaves 1, and then only a 1 fits.
  const bool accepted = till.ReturnCash >= value;
  if (accepted || coin->value == 5) find("click-2").audio().play();
  if (!accepted) return;

  zembra::hit(other);
  chime("coin");
  find_component<CashRegistry>().FinishOneCustomer = false;
  other.destroy();
  till.set_change(till.ReturnCash - value);
  refill(coin - kCoins.begin());
}

void WalletCollide::refill(std::size_t kind) const {
  const Object coin = Rupess.at(kind).copy_at(find(kCoins[kind].place).position().xy());
  coin.set_angle(kCoins[kind].angle);
  coin.set_parent(find("Tray"));
}

}  // namespace gloop
