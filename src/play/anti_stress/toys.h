#pragma once

// The parts that the anti-stress set is built from.

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kToyArt{"play/anti_stress"};

// Each builds a toy with its backdrop below `toy`, whose pivot is the middle of the view.
void add_slime_toy(const Prop& toy, const Prop& list, const Object& volume_slider);
void add_shapes_toy(const Prop& toy);
void add_soap_toy(const Prop& toy);
void add_bubbles_toy(const Prop& toy);
void add_wrap_toy(const Prop& toy, const Prop& refill_button);

// Fills the panel with the ambient mix and the animals, and gives the slider for the slime's
// volume.
Object add_sound_menu(const Prop& menu, const Object& controller);

}  // namespace gloop
