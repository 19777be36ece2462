// A contact sheet of baked pictures, for looking over many at once.
#pragma once

#include "text.h"

namespace gloop::bake {

// Draws each picture in `baked` whose name begins with one of the prefixes, with its name, size,
// bounds and pivot.
void write_sheet(const fs::path& baked, const Words& prefixes, const fs::path& png);

}  // namespace gloop::bake
