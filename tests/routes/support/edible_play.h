#pragma once

// Playing with the edible slimes. Each step waits for its scene, tries all four plays, and returns
// as soon as it has tapped "next".

#include "routes/support/child.h"

namespace gloop {

void play_oven_slime(Child& child);   // 4.Playing
void play_sugar_slime(Child& child);  // 3.Playing
void play_candy_slime(Child& child);  // 5.OreoPlaying

}  // namespace gloop
