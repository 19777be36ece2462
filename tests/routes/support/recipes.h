#pragma once

// The steps of the Halloween, mermaid and chocolate slimes.

#include "routes/support/child.h"

namespace gloop {

// Each of these goes from the main menu through the whole recipe to the activity hub.
void make_halloween_slime(Child& child);
void make_mermaid_slime(Child& child);
void make_chocolate_slime(Child& child);

}  // namespace gloop
