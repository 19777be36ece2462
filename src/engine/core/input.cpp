/*
 * Turns queued finger events, the back key, typed text and sensor values into the state that the
 * game reads, renewed by begin_frame(). Touches are aged first, then events are applied as far as
 * one frame can show them, and the pointer is chosen from the result. Events that do not fit stay
 * queued, in order, for the next frame.
 */
#include "engine/core/input.h"

#include "engine/core/world.h"
#include "engine/draw/camera.h"

namespace gloop {

const Touch* Input::touch(int finger) const {
  const auto found = std::ranges::find(touches_, finger, &Touch::finger);
  return found != touches_.end() ? &*found : nullptr;
}

Touch* Input::live_touch(int finger) {
  const auto found = std::ranges::find(touches_, finger, &Touch::finger);
  return found != touches_.end() && found->phase != TouchPhase::Ended ? &*found : nullptr;
}

void Input::finger_down(int finger, Vec2 position, bool from_mouse) {
  if (!from_mouse) finger_seen_ = true;
  events_.push_back({finger, TouchPhase::Began, position, from_mouse});
}

void Input::finger_move(int finger, Vec2 position) {
  events_.push_back({finger, TouchPhase::Moved, position, false});
}

void Input::finger_up(int finger) { events_.push_back({finger, TouchPhase::Ended, {}, false}); }

// Queued events are dropped, so a press not yet applied never shows, while touches already down
// get a proper lift.
void Input::lift_all_fingers() {
  events_.clear();
  for (const Touch& touch : touches_) finger_up(touch.finger);
}

// Only the step from up to down counts as a press; back_owed_ then keeps it visible to a physics
// step even if the key is let go before the next frame.
void Input::set_back(bool held) {
  if (held && !back_key_) {
    back_spent_ = false;
    back_owed_ = true;
  }
  back_key_ = held;
}

void Input::note_scene_change() {
  back_spent_ = true;
  back_owed_ = back_held_ = holding_ = wants_text = false;
  pointer_visible = true;
}

void Input::claim_for_widget(int finger) {
  if (Touch* touch = live_touch(finger)) touch->on_widget = true;
}

// False if the event has to wait for the next frame: every press and every lift is seen, however
// quickly they follow each other.
bool Input::apply(const FingerEvent& event) {
  Touch* live = live_touch(event.finger);
  const auto is_primary = [this](int finger) { return pointer_.held && pointer_.finger == finger; };

  if (event.phase == TouchPhase::Ended) {
    if (live == nullptr) return true;
    const bool any_began = std::ranges::count(touches_, TouchPhase::Began, &Touch::phase) > 0;
    // The primary's lift also waits if a finger came down in this frame, as choose_pointer() would
    // report the lift and the new press would be missed.
    if (live->phase == TouchPhase::Began || (is_primary(event.finger) && any_began)) return false;
    live->phase = TouchPhase::Ended;
  } else if (live != nullptr) {
    if (live->phase == TouchPhase::Began) return false;
    if (live->position != event.position) live->phase = TouchPhase::Moved;
    live->movement += event.position - live->position;
    live->position = event.position;
  } else if (event.phase == TouchPhase::Began) {
    // pointer_ still holds the last frame's choice here, so this tells that the primary was lifted
    // in the present one.
    const bool primary_lifted = pointer_.held && live_touch(pointer_.finger) == nullptr;
    if (touch(event.finger) != nullptr || primary_lifted) return false;
    touches_.push_back({event.finger, TouchPhase::Began, event.position, {}, event.from_mouse});
  }
  return true;
}

void Input::choose_pointer() {
  const Touch* primary = pointer_.held ? touch(pointer_.finger) : nullptr;
  pointer_.up = primary != nullptr && primary->phase == TouchPhase::Ended;
  if (!pointer_.up && (primary == nullptr || !holding_)) {
    primary = nullptr;
    for (const Touch& touch : touches_) {
      if (touch.phase != TouchPhase::Ended) primary = &touch;
    }
  }
  pointer_.held = primary != nullptr && !pointer_.up;
  pointer_.down = primary != nullptr && primary->phase == TouchPhase::Began;
  if (primary != nullptr) {
    pointer_.position = primary->position;
    pointer_.finger = primary->finger;
  }
}

void Input::begin_frame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.movement = {};
  }
  for (const FingerEvent& event : std::exchange(events_, {})) {
    // Once an event of a finger waits, its later ones must wait too, or a lift could overtake its
    // press.
    const bool queued_behind = std::ranges::count(events_, event.finger, &FingerEvent::finger) > 0;
    if (queued_behind || !apply(event)) events_.push_back(event);
  }
  choose_pointer();

  back_held_ = back_owed_ || (back_key_ && !back_spent_);
  typed_ = std::exchange(pending_text_, {});

  // Five hard strokes a second, from side to side.
  constexpr Vec3 kStroke{3, 1.5f, 0};
  shake_frames_ = shaking_ ? shake_frames_ + 1 : 0;
  acceleration_ = sensor_;
  // Frames 1 to 5 push one way and 6 to 11 the other, since 5 / 6 = 0 and 6 / 6 = 1.
  if (shaking_) acceleration_ += shake_frames_ / 6 % 2 == 0 ? kStroke : -kStroke;
}

Input& input() { return World::current().input; }

Vec3 pointer_in_world(float depth) { return camera().to_world(pointer().position, depth); }

}  // namespace gloop
