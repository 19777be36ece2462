#pragma once

#include "routes/support/child.h"

namespace gloop {

// From the main menu to the unicorn's finish screen, where "next1" leads on to the pony game. It
// returns when that button can be tapped.
void make_unicorn(Child& child);

// Its last two scenes. The first ends with the tap on "next".
void cast_unicorn_pieces(Child& child);
void dress_unicorn(Child& child);

// Pours the jug into the mould, and waits until it can be rubbed.
void fill_mould(Child& child, const std::string& mould);

}  // namespace gloop
