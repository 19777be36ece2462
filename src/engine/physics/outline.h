#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

// The corners of a closed shape, in order. All of its edge must be in plain sight of its middle.
using Outline = std::vector<Vec2>;

// These are centred on the origin.
Outline circle_outline(float radius);
Outline rounded_box_outline(Vec2 size, float corner_radius);
// One tip points up.
Outline star_outline(float tip_radius, float notch_radius, int tips = 5);
Outline heart_outline(Vec2 size);

// About `count` points at even distances along the outline, counter-clockwise. Sharp corners are
// among them.
Outline resample(Outline outline, int count);

}  // namespace gloop
