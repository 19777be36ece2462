#pragma once

// The two ways in which a stir ends.

#include "routes/support/child.h"

namespace gloop {

inline void stir_until_gone(Child& child, const char* tool, const Spot& centre, float radius) {
  child.stir(tool, centre, radius, [&] { return !child.sees(tool); });
}

// Until the thing of the next step can be touched.
inline void stir_until_offered(Child& child, const char* tool, const Spot& centre, float radius,
                               const char* next) {
  child.stir(tool, centre, radius, [&] { return child.can_touch(next); });
}

}  // namespace gloop
