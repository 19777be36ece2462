#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kPeople{"roleplay/people"};

// The shoppers and passengers, by character index.
inline constexpr std::array kPassengers{"mia", "leo", "zoe", "sam", "ada", "raj"};
// The character who holds things up at her chest, and for whom the desks have places of their own.
inline constexpr int kAda = 4;

// People are drawn at half size: at this scale a figure is 3.3 tall, and shows its pictures 1:1.
inline constexpr float kLifeSize = 0.5f;
inline constexpr int kBodyOrder = 3;  // the legs lie two below it, the holding arm one above

// A whole figure, with its pivot at the belly. Child 0 has the legs and child 1 is the holding arm.
// It walks while its clip player is switched on, and all of it shows when its own sprite does.
Prop add_figure(const Prop& prop, int character);
// All six in the same place, inactive, by character index.
std::vector<Object> add_figures(const Prop& group, Vec3 at, float scale);

// One step with each leg, for a walker with these two.
Clip stride(const Object& left, const Object& right);

}  // namespace gloop
