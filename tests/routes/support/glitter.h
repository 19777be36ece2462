#pragma once

// The steps of the glitter jars.

#include "routes/support/child.h"

namespace gloop {

inline constexpr const char* kPackedThings[] = {"PackedJar",   "PackedGlitter", "PackedGlue",
                                                "PackedSpoon", "PackedJug",     "PackedWand",
                                                "PackedBorax"};

// Opens the box, lays everything in its place and goes on to the jars.
void unpack_glitter_box(Child& child);
// Fills and closes jar 0 to 3. Gives the jar once it may be shaken.
Object fill_glitter_jar(Child& child, int number);

}  // namespace gloop
