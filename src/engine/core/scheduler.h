#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/core/component.h"

namespace gloop {

// Runs sequences and delayed calls when their time has come, in the order in which they began.
class Scheduler {
 public:
  void run(Component& owner, Sequence sequence, bool on_scene);
  void call(Component& owner, float delay, float period, std::function<void()> action);
  void destroy_later(const Object& object, float delay);
  void stop_sequences(const Component& owner);
  void cancel_calls(const Component& owner);

  void advance();
  void end_scene();
  void clear() { tasks_.clear(); }

 private:
  struct Task {
    std::shared_ptr<Component> owner;
    Sequence sequence;
    std::function<void()> action;  // set for a delayed call
    Object victim;                 // set for a delayed removal
    float period = 0;
    double due = 0;
    int earliest_frame = 0;
    bool real_time = false;
    bool on_scene = false;
    bool stopped = false;
  };
  static void postpone(Task& task, Wait wait);
  static void step(Task& task);

  std::list<Task> tasks_;
};

}  // namespace gloop
