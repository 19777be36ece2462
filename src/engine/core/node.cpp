/*
 * Computes world placements only when asked and caches them; a read refreshes the ancestors first,
 * so a fresh node has no stale one above it, which lets note_moved() stop at the first stale node.
 */
#include "engine/core/node.h"

#include "engine/core/world.h"

namespace gloop {

const Placement& Node::placement() {
  if (stale_) {
    placement_ = Placement::of(local.position, local.rotation, local.scale);
    if (parent != nullptr) placement_ = parent->placement() * placement_;
    version_ = World::current().hierarchy.next_version();
    stale_ = false;
  }
  return placement_;
}

std::uint64_t Node::placement_version() {
  placement();
  return version_;
}

void Node::note_moved() {
  if (stale_) return;  // then so are its descendants
  stale_ = true;
  for (Node* child : children) child->note_moved();
}

}  // namespace gloop
