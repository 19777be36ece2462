#pragma once

#include "engine/engine.h"
#include "kit/slime_rope.h"

namespace gloop {

// Where the right hand rests, in its parent's units. The left hand is its mirror image.
inline constexpr Vec3 kRightHandRest{2.15f, -1};

// Puts below `owner` all that a DragBounds1 works on: two hands with a `lump` of slime in each, the
// halves of the rope, the gauge and the bar. The halves have no pictures yet, and the hands'
// colliders are off. `owner` is sent "BtnCall" when the bar is full.
SlimeRope& add_two_hand_stretch(const Prop& owner, Sprite lump);

}  // namespace gloop
