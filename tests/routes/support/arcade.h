#pragma once

// Playing the three arcade games.

#include "routes/support/child.h"

namespace gloop {

// 0.Football, from its start until the first ball may be kicked.
void make_slime_balls(Child& child, int design);
// Kicks when the needle is at the world x `aim`, waits for the next ball, and says whether it was a
// goal.
bool take_penalty(Child& child, float aim);

// UnicornFly, which it waits for: five gaps, a tumble and a replay. The pony then waits again.
void fly_the_pony(Child& child);
// Keeps the pony level with the gaps until it has passed that many more.
void fly_through_gaps(Child& child, int gaps);
// What the digits at the top of the view show.
std::string gaps_shown();

struct Haul {
  int sweets = 0;
  int bombs = 0;
};
// HatCatch, from the start button until the time is up: goes for every sweet and the first bomb.
Haul catch_sweets(Child& child);

}  // namespace gloop
