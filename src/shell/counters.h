#pragma once

#include <climits>

namespace gloop {

// The counters kept between runs (coins, scores, goals) take any stored value, and one of them can
// be at its limit: there it stops, rather than wrap round.
constexpr int add_to_counter(int counter, int amount) {
  int sum = 0;
  if (__builtin_add_overflow(counter, amount, &sum)) return amount > 0 ? INT_MAX : INT_MIN;
  return sum;
}

}  // namespace gloop
