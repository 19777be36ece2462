#pragma once

// Small components with which a scene's props follow what its controller does.

#include <functional>
#include <utility>

#include "engine/engine.h"

namespace gloop {

// Acts in the first frame in which the condition holds, and never again.
class Once : public Component {
 public:
  Once(std::function<bool()> due, std::function<void()> action)
      : due_(std::move(due)), action_(std::move(action)) {}

  void on_frame() override {
    if (!due_()) return;
    action_();
    disable();
  }

 private:
  std::function<bool()> due_;
  std::function<void()> action_;
};

// Keeps `follower` active for as long as the condition holds. It goes on some other object, which
// stays active.
class ActiveWhile : public Component {
 public:
  ActiveWhile(Object follower, std::function<bool()> due)
      : follower_(follower), due_(std::move(due)) {}

  void on_frame() override { follower_.set_active(due_()); }

 private:
  Object follower_;
  std::function<bool()> due_;
};

// What its object draws shows only while the condition holds.
class ShownWhile : public Component {
 public:
  explicit ShownWhile(std::function<bool()> due) : due_(std::move(due)) {}

  void on_create() override { on_frame(); }
  void on_frame() override { object().get<Drawable>().set_enabled(due_()); }

 private:
  std::function<bool()> due_;
};

// What its object draws shows whenever what the leader draws does: the board behind a label.
class ShownWith : public ShownWhile {
 public:
  explicit ShownWith(Object leader)
      : ShownWhile([leader] { return leader.active() && leader.get<Drawable>().enabled(); }) {}
};

// Its object's sprite is faint except while the condition holds.
class FaintUntil : public Component {
 public:
  explicit FaintUntil(std::function<bool()> due) : due_(std::move(due)) {}

  void on_frame() override { object().sprite().set_alpha(due_() ? 1 : 0.3f); }

 private:
  std::function<bool()> due_;
};

// Its object's clips play only while the condition holds; otherwise it rests where they begin.
class PlaysWhile : public Component {
 public:
  explicit PlaysWhile(std::function<bool()> due) : due_(std::move(due)) {}

  void on_frame() override {
    ClipPlayer& clips = object().clips();
    const bool due = due_();
    if (due == clips.enabled()) return;
    clips.set_enabled(due);
    if (!due) clips.rewind();
  }

 private:
  std::function<bool()> due_;
};

// Its object can be touched only while `mover`, which is that object or carries it, stands still.
class TouchableAtRest : public Component {
 public:
  explicit TouchableAtRest(Object mover) : mover_(mover) {}

  void on_frame() override {
    const Vec3 position = mover_.position();
    object().collider().set_enabled(std::exchange(last_position_, position) == position);
  }

 private:
  Object mover_;
  Vec3 last_position_;
};

}  // namespace gloop
