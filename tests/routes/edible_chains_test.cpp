#include "routes/support/edible_steps.h"
#include "routes/support/menus.h"

namespace gloop {
namespace {

TRIAL(EdA, "0.EadibleCollection") {
  collect_ingredients(child);
  bake_marshmallows(child);
}
TRIAL(EdB, "HazelnutSpread") {
  stir_in_spread(child);
  boil_candy(child, 1);
  roll_and_cut(child, 1);
  fill_biscuits(child, 1);
}
TRIAL(EdC, "0.OreaCut") {
  take_biscuits_apart(child);
  fry_marshmallows(child);
  dust_the_board(child);
}
TRIAL(EdD, "6.Oreoeat") { decorate_and_eat(child, 0); }

}  // namespace
}  // namespace gloop
