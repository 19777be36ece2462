/*
 * Keeps sequences, delayed calls and delayed removals as tasks in one list, which is gone through
 * in order once per advance. A step runs a task's code and then either leaves it waiting or marks
 * it stopped. That code may itself start or stop tasks, so stopped ones stay in the list until the
 * pass is over, and a std::list is needed because appending to it leaves references to the other
 * tasks valid.
 */
#include "engine/core/scheduler.h"

#include "engine/core/world.h"

namespace gloop {
namespace {

// Durations are floats, so a wait of 0.1 s must not take a seventh frame for the sake of rounding.
constexpr double kSlack = 1e-4;

double clock_time(bool real_time) {
  const World& world = World::current();
  return real_time ? static_cast<double>(world.frame) / kFramesPerSecond : world.game_time;
}

}  // namespace

// The due time is taken from the clock it will be checked against. The frame limit makes a wait of
// 0 last one frame and keeps a task that was added during advance() out of the same pass.
void Scheduler::postpone(Task& task, Wait wait) {
  task.real_time = wait.real_time;
  task.due = clock_time(wait.real_time) + wait.seconds;
  task.earliest_frame = World::current().frame + 1;
}

void Scheduler::step(Task& task) {
  bool goes_on = false;
  World::current().guard(task.owner.get(), [&] {
    if (task.action) {
      goes_on = task.period > 0;
      // Counts on from the old due time and not from now, so late frames do not add up: a period
      // of 0.5 due at 2.0 is next due at 2.5, then 3.0.
      task.due += task.period;
      task.action();
    } else if (!task.owner) {
      task.victim.destroy();
    } else if (task.sequence.advance()) {
      // Unless it runs on the scene, a sequence ends here once its owner is removed or its object
      // inactive.
      goes_on = task.on_scene || (!task.owner->removed() && task.owner->object().active());
      postpone(task, task.sequence.wait());
    }
  });
  // Never sets the mark back to false, so a task that was cancelled by its own action stays
  // cancelled.
  if (!goes_on) task.stopped = true;
}

// The task is in the list before its first step, so stop_sequences() called from within that step
// finds it. The shared pointer keeps the owner alive as long as the task exists.
void Scheduler::run(Component& owner, Sequence sequence, bool on_scene) {
  Task& task = tasks_.emplace_back();
  task.owner = owner.shared_from_this();
  task.sequence = std::move(sequence);
  task.on_scene = on_scene;
  step(task);
}

void Scheduler::call(Component& owner, float delay, float period, std::function<void()> action) {
  if (owner.removed()) return;
  Task& task = tasks_.emplace_back();
  task.owner = owner.shared_from_this();
  task.action = std::move(action);
  task.period = period;
  postpone(task, seconds(delay));
}

void Scheduler::destroy_later(const Object& object, float delay) {
  Task& task = tasks_.emplace_back();
  task.victim = object;
  postpone(task, seconds(delay));
}

void Scheduler::stop_sequences(const Component& owner) {
  for (Task& task : tasks_) {
    if (task.owner.get() == &owner && !task.action && !task.on_scene) task.stopped = true;
  }
}

void Scheduler::cancel_calls(const Component& owner) {
  for (Task& task : tasks_) {
    if (task.owner.get() == &owner && task.action) task.stopped = true;
  }
}

void Scheduler::advance() {
  const int frame = World::current().frame;
  for (Task& task : tasks_) {
    if (task.stopped || frame < task.earliest_frame) continue;
    if (clock_time(task.real_time) + kSlack >= task.due) step(task);
  }
  tasks_.remove_if([](const Task& task) { return task.stopped; });
}

// Calls and sequences whose owner has not been removed carry on into the next scene, as do
// removals whose object still exists.
void Scheduler::end_scene() {
  tasks_.remove_if([](const Task& task) {
    return task.owner ? task.on_scene || task.owner->removed() : !task.victim;
  });
}

}  // namespace gloop
