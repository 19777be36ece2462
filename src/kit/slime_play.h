#pragma once

// What the scenes that play with a finished slime have in common.

#include "engine/engine.h"
#include "kit/slime_looks.h"
#include "shared/recipe_colours.h"

namespace gloop {

// A picture of the slime that the child has just made.
inline Sprite made_slime(const Folder& art, std::string_view name) {
  return art(name, current_slime_look(game()));
}

// A table by ColorVal. Recipes and flavours share its numbers, differently in each scene, so every
// entry is the one for the slime that has arrived.
template <class Entry>
std::vector<Entry> for_every_colour(const Entry& entry) {
  return std::vector<Entry>(kSlimeColourCount, entry);
}

// The tween with which a home button calls for attention when the play is done.
inline Tween beckon(Object button) { return button.punch_rotation({0, 0, 18}, 1.5f, 4); }

}  // namespace gloop
