#pragma once

#include "engine/engine.h"

namespace gloop {

// Arrows at both ends of a scrolling list, each shown while more of the list lies beyond its end.
// Their middles lie `beyond` past the ends of the list's window (inside it if negative), and they
// follow the list wherever it goes.
void add_more_cues(const Prop& list, float beyond, int order);

}  // namespace gloop
