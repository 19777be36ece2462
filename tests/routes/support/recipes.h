#pragma once

// The steps of the Halloween, mermaid and chocolate slimes.

#include "routes/support/child.h"

namespace gloop {

// Each of these plays one scene and presses its last button.
void stir_recipe_in(Child& child);
void add_toppings(Child& child);
void stamp_eyes(Child& child);

}  // namespace gloop
