/*
 * Follows one finger from press to release and passes its events to the components of the object
 * it landed on. The target is chosen once, at the press, so a drag goes on after the finger has
 * left the object.
 */
#include "engine/physics/pointer_router.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/picking.h"

namespace gloop {

void PointerRouter::route() {
  const Pointer now = pointer();
  // If no holder wants the pointer any more, the hold ends without an on_pointer_up.
  if (!still_wanted()) holders_.clear();

  if (now.down || !now.held || now.finger != finger_) {
    // A new press also ends the old hold, so its on_pointer_up comes before the next
    // on_pointer_down.
    release();
  } else {
    tell(&Component::on_pointer_drag);
  }
  if (now.down) {
    const Touch* touch = input().touch(now.finger);
    if (touch == nullptr || !touch->on_widget) press(now.position, now.finger);
    // A tap can begin and end within one frame; it still gets both calls.
    if (!now.held) release();
  }
  input().set_holding(still_wanted());
}

void PointerRouter::press(Vec2 view, int finger) {
  const Object target = press_target(view);
  if (!target) return;
  finger_ = finger;
  for (const auto& component : target.node().components) {
    if (component->running()) holders_.push_back(component);
  }
  // One component that wants presses is enough for all running ones to be told; with none, nothing
  // is held.
  if (!still_wanted()) holders_.clear();
  tell(&Component::on_pointer_down);
}

void PointerRouter::release() {
  tell(&Component::on_pointer_up);
  holders_.clear();
}

void PointerRouter::tell(void (Component::*callback)()) const {
  for (const auto& holder : holders_) {
    // Asked again for each holder, as an earlier callback may have stopped it.
    if (holder->running()) World::current().guard(holder.get(), [&] { ((*holder).*callback)(); });
  }
}

bool PointerRouter::still_wanted() const {
  return std::ranges::any_of(holders_, [](const auto& holder) {
    return holder->running() && (dynamic_cast<Touchable*>(holder.get()) || holder->takes_presses());
  });
}

}  // namespace gloop
