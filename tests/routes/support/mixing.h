#pragma once

// The steps that the slime recipes have in common. Each waits for its scene, plays all of it, and
// returns as soon as it has tapped the button that leads on.

#include "routes/support/child.h"

namespace gloop {

// ShoppingNew: four goods go into the cart, the recipe's own first.
void do_shopping(Child& child);
// Mixing2: the pan, the borax cup and the glue bowl.
void mix_base_slime(Child& child);
// FlavMixing: `flavour` is the ColorVal to choose, 0 to 6. The squishy toy has no choice.
void add_flavour(Child& child, int flavour);

// The three stages of mix_base_slime(). The last one ends before "next1" is tapped.
void mix_in_pan(Child& child);
void dissolve_borax(Child& child);
void mix_in_bowl(Child& child);

}  // namespace gloop
