#pragma once

// Playing with a finished slime.

#include <string>
#include <string_view>
#include <vector>

#include "routes/support/child.h"

namespace gloop {

// The plays that the activity hub offers, in its order, once its tiles have grown in.
std::vector<std::string> plays_on_offer(Child& child);

// Each of these starts in the activity hub, plays one scene to its end and comes back.
void play_stretch(Child& child);
void play_dots(Child& child);
// The same, and checks that the slime to poke wears the recipe's look.
void play_dots(Child& child, std::string_view look);
void play_prints(Child& child);
// The bubble's way out leads home, so this one ends in the selection hub.
void play_bubble(Child& child);

// The plays alone, from the start of the scene until its way on can be touched.
void stretch_slime(Child& child);
void poke_slime(Child& child);
void print_slime(Child& child);
void blow_bubble(Child& child);
void knead_rainbow(Child& child);

// One pull with both hands, from wherever they are until each is `reach` from the middle.
void pull_hands(Child& child, float reach);

}  // namespace gloop
