#pragma once

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace gloop {

// Shows what the scroll view of that name holds, from its end back to its beginning, for as long as
// `owner` lasts. The log tells when the list begins to move.
inline void sweep_list(Component& owner, std::string_view name) {
  owner.run(auto_scroll(find(name), {1, 1}, {0, 0}, 2));
  owner.call_after(0.5f, [] { log("L"); });
}

}  // namespace gloop
