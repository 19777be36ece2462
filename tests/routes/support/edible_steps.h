#pragma once

// The scenes of the two edible chains. Each step plays one to its end and taps its way on.

#include "routes/support/child.h"

namespace gloop {

void collect_ingredients(Child& child);
void bake_marshmallows(Child& child);
void stir_in_spread(Child& child);

void take_biscuits_apart(Child& child);
void fry_marshmallows(Child& child);
void dust_the_board(Child& child);

// `colour` is an index into kCandyLooks; the later steps check that it shows.
void boil_candy(Child& child, int colour);
void roll_and_cut(Child& child, int colour);
void fill_biscuits(Child& child, int colour);
void decorate_and_eat(Child& child, int colour);

}  // namespace gloop
