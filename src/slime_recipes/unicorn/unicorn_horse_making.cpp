/*
 * Sets up the moulding scene's counter and button handlers, and holds the moves that the filling,
 * rubbing and balloon steps share.
 */
#include "slime_recipes/unicorn/unicorn_horse_making.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

UnicornHorseMaking::UnicornHorseMaking() {
  handle("Next", &UnicornHorseMaking::Next);
  handle("Mould0", &UnicornHorseMaking::Mould0);
}

// RubStage tests the counter for equality, so a higher number left over would keep the first stage
// from finishing.
void UnicornHorseMaking::on_start() { game().CountRay = 0; }

void UnicornHorseMaking::on_frame() { leave_on_back_key(); }

void cheer(const Object& object) {
  zembra::hit(object);
  praise(kUnicornVoices);
}

void clear_dabs() {
  for (const Object& dab : find("ToppingParent").children()) dab.destroy();
}

void bring_mould(std::string_view mould, Vec2 place, float delay) {
  hop_to(find(mould), place, 1, 1).delay(delay);
  hop_to(find("bowl"), kJugWaits, 1, 1).delay(delay);
}

void lower_balloon(const Object& balloon, float delay) {
  balloon.move_y(0, 1).ease(Ease::Linear).delay(delay);
}

// Slot 3 stands at (1.06, 1.83), so (-0.01, 0.22) in its units gives (1.05, 2.05). Without a
// parent the point is returned unchanged.
Vec3 beside(const Object& object, Vec3 local) {
  return object.parent() ? object.parent().placement().point(local) : local;
}

}  // namespace gloop
