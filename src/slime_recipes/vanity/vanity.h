#pragma once

// The dressing table on which the make-up slime and the cosmetic slime are made, seen from above.

#include "kit/kit.h"

namespace gloop {

inline constexpr Folder kVanity{"slime_recipes/vanity"};

// In the units of the pictures "tube" and "bottle".
inline constexpr Vec2 kStickOnTube{0, 0.65f};
inline constexpr Vec2 kBottleNeck{0, 0.36f};

// The bowl of white slime, of radius 2.4. Its children have the world's scale.
Prop slime_dish(Vec2 at);
// What the slime becomes when it is stirred: it fills the dish, and its colour comes up as it goes.
Prop add_dish_mix(const Prop& dish, std::string name, Sprite picture, std::string end_event);
// A round button with a "kit", a "lipstick" or a "polish" on it, waiting off the right edge.
Prop category_button(std::string_view kind, float y, const Object& target, std::string message,
                     int number);

// The paint of one of the flavours' palettes, for streams and dust.
Color paint_of(std::string_view colour);
// Powder that flies for a moment each time it is played.
ParticleStyle powder_dust(std::string_view colour);

}  // namespace gloop
