#pragma once

// The three stages of the base mixing scene. Some names occur in two of them, so only one stage is
// active at a time.

#include "slime_mixing/mixing/mixing_script.h"
#include "slime_mixing/mixing/slime_mixing.h"

namespace gloop {

// Water, baking soda, salt, foam and paste are stirred in the pan.
void build_pan_stage(MixingScript& script, SlimeMixing& mixing);
// Borax is dissolved in a cup. Its "next" calls `bring_in_bowl`.
void build_cup_stage(SlimeMixing& mixing, std::function<void()> bring_in_bowl);
// The glue bowl is filled, stirred and kneaded. Gives the function that brings the stage in.
std::function<void()> build_bowl_stage(MixingScript& script);

}  // namespace gloop
