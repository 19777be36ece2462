#pragma once

#include <functional>

#include "engine/engine.h"

namespace gloop {

// A pool of light on the table under `thing` while `is_next` holds: of several things that wait
// side by side, a still picture shows which one to take. It shines at the foot of the picture.
Prop light_under(const Prop& thing, std::function<bool()> is_next);

// The same for a thing that waits with its drag on, and is next once it can be touched, until it
// is taken. The light rests while a finger is down: the child is busy.
Prop light_under_when_awake(const Prop& thing);

}  // namespace gloop
