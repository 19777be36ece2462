/*
 * Plays two long edible chains from the menu to the last bite. They begin with different steps and
 * then share the candy part, which passes one colour number, 4 or 2, through nearly all of its
 * steps.
 */
#include "routes/support/edible_play.h"
#include "routes/support/edible_steps.h"
#include "routes/support/menus.h"

namespace gloop {
namespace {

// Both chains meet in the candy pot.
void make_and_eat_candy(Child& child, int colour) {
  boil_candy(child, colour);
  roll_and_cut(child, colour);
  fill_biscuits(child, colour);
  play_candy_slime(child);
  decorate_and_eat(child, colour);
}

ROUTE(MarshmallowChain) {
  choose_activity(child, 23);
  collect_ingredients(child);
  bake_marshmallows(child);
  play_oven_slime(child);
  stir_in_spread(child);
  make_and_eat_candy(child, 4);
}

ROUTE(BiscuitChain) {
  choose_activity(child, 24);
  take_biscuits_apart(child);
  fry_marshmallows(child);
  dust_the_board(child);
  play_sugar_slime(child);
  make_and_eat_candy(child, 2);
}

}  // namespace
}  // namespace gloop
