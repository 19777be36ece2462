#pragma once

// The mix that is stirred, its clip and its progress bar.

#include "engine/engine.h"
#include "kit/orders.h"

namespace gloop {

inline constexpr float kStirTime = 5;  // seconds

// The mix churns for `time` seconds of stirring, and then sends `end_event` to its own object.
Clip stir_clip(std::string end_event, float time = kStirTime);

// Adds to a stir clip that `streaks`, a picture over the mix, shows when the stir begins and is
// worked away by it.
Clip stirring_away(const Prop& streaks, Clip stir, float time = kStirTime);

// A new mix in a vessel. `picture` is round, seen from above; it turns below a parent that is
// squashed in y, so that it lies flat in the vessel. It has a MixingStop, and its clip player and
// its wobble are off. It shows from the start, unless you hide or fade it.
Prop add_mix(const Prop& vessel, std::string name, Sprite picture, Clip clip, Vec2 at = {0, -0.1f},
             float squash = 0.6f);

struct Stir {
  std::string end_event;
  float time = kStirTime;
  Sprite streaks = {};  // what is still to be worked in; white slime if none is given
  Vec2 at = {0, -0.1f};
  float squash = 0.6f;
};
// The usual mix: add_mix() with a stir clip, and streaks that the stir works away.
Prop add_streaked_mix(const Prop& vessel, std::string name, Sprite picture, const Stir& stir);

// A bar whose clip player, which is off, fills it in `time` seconds. It begins again when full.
Prop progress_bar(std::string name, Vec2 at, float time = kStirTime);
// A bar that shows by itself how far the clip of `mix` has come, while it is under way.
Prop progress_bar_of(const Object& mix, Vec2 at);
// Only the pictures of a bar: the child "fill" has the fill amount.
Prop empty_bar(std::string name, Vec2 at);

}  // namespace gloop
