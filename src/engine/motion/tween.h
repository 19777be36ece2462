#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/motion/ease.h"

namespace gloop {

class Component;
class Object;
struct TweenState;

enum class Loop {
  Restart,      // jumps back to the start value
  Yoyo,         // runs back and forth
  Incremental,  // goes on from where it arrived
};

inline constexpr int kForever = -1;

// A handle to a running tween, made by the `*_to` members of Object. The start value is read when
// the delay ends; from then on the tween replaces older ones on the same value. Calls on a tween
// that has ended do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween ease(Ease curve) const;  // OutQuad unless set
  Tween delay(float time) const;
  Tween loops(int count, Loop kind = Loop::Restart) const;
  // The number given as the duration is a speed instead, in units (or degrees) a second.
  Tween by_speed() const;
  Tween id(std::string name) const;

  // `action` is a member function of `owner` or a lambda. It runs even if `owner` has been removed
  // by then, and keeps its memory alive.
  template <class C, class Action>
  Tween on_start(C* owner, Action action) const {
    return set_callback(true, owner, callable(owner, action));
  }
  template <class C, class Action>
  Tween on_complete(C* owner, Action action) const {
    return set_callback(false, owner, callable(owner, action));
  }
  Tween send_on_complete(const Object& receiver, std::string message) const;

  Tween pause() const;
  Tween resume() const;
  void kill() const;
  bool alive() const;

  // For the engine: moves every tween on by one frame.
  static void advance_all();

 private:
  template <class C, class Action>
  static std::function<void()> callable(C* owner, Action action) {
    if constexpr (std::is_member_function_pointer_v<Action>) {
      return [owner, action] { (owner->*action)(); };
    } else {
      return action;
    }
  }
  Tween set_callback(bool at_start, Component* owner, std::function<void()> action) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace gloop
