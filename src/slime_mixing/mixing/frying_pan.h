#pragma once

// The props that the base mixing scene and the flavour scene have in common.

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kMixingArt{"slime_mixing/mixing"};

// The middle of what lies in the pan, from its pivot, and how flat a round mix looks there.
inline constexpr Vec2 kPanMiddle{-0.36f, -0.44f};
inline constexpr float kPanSquash = 0.68f;

// Above the table, and clear of the arm that kneads.
inline constexpr Vec2 kBarPlace{2.7f, 2.55f};

// "frypan", waiting off the left edge.
Prop frying_pan();
// A mix in the pan, at scale 0 until the stir begins. Its clip ends in `end_event`.
Prop add_pan_mix(const Prop& pan, std::string name, Sprite picture, std::string end_event);
// A wooden spoon that waits off the right edge at height `y`, to stir around `centre`.
Prop pan_spoon(std::string name, float y, Vec2 centre);

}  // namespace gloop
