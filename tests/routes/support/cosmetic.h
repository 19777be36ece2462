#pragma once

#include "routes/support/child.h"

namespace gloop {

// From the main menu to the activity hub, with the twelve items in a mixed order.
void make_cosmetic_slime(Child& child);

// The first step in CosmeticSlime; it ends when the buttons have come.
void trace_pearl_heart(Child& child);

}  // namespace gloop
