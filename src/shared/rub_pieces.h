#pragma once

// What is rubbed or traced away is covered with small colliders, which are counted as they go.

#include "engine/engine.h"

namespace gloop {

inline constexpr char kRubPieceTag[] = "Bee";

// The piece under the held pointer, or an empty handle.
inline Object rubbed_piece() {
  const Object hit = pointer().held ? object_under(pointer().position) : Object();
  return hit && hit.tag() == kRubPieceTag ? hit : Object();
}

// A square piece. It lies in front of the colliders on the table, and behind the buttons.
inline Prop add_rub_piece(const Prop& parent, Vec2 at, float width) {
  return parent.spawn("piece").tagged(kRubPieceTag).at({at.x, at.y, -1.2f}).box({width, width});
}

}  // namespace gloop
