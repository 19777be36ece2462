#pragma once

// The twelve items of the cosmetic slime, with their tools and what they leave on the slime.

#include "slime_recipes/cosmetic/cosmetic_col.h"

namespace gloop {

// Puts the lipsticks, the polishes and the kits on the scene's three trays, and fills in the lists
// of `scene` and `bowl`. Gives all that will lie on the slime.
std::vector<Object> add_cosmetic_items(CosmeticSlimeScript& scene, CosmeticCol& bowl);

}  // namespace gloop
