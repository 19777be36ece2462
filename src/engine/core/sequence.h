#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace gloop {

// What a sequence waits for. A wait shorter than a frame lasts one frame.
struct Wait {
  float seconds = 0;
  bool real_time = false;
};

constexpr Wait seconds(float time) { return {time, false}; }
// Runs on while game time is stopped.
constexpr Wait real_seconds(float time) { return {time, true}; }
constexpr Wait next_frame() { return {0, true}; }

// A timed step sequence: a coroutine that awaits `seconds(..)`, `next_frame()` or another sequence.
// It does nothing until it is given to `Component::run`, which runs its first step at once.
// Take parameters by value, and do not write one as a capturing lambda: it outlives its caller.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle inner;  // the sequence being awaited; it is owned by this one's frame
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    Sequence&& await_transform(Sequence&& sequence) { return std::move(sequence); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Runs to the next wait and says whether there is one. A failure of the step is thrown on.
  bool advance() { return advance(handle_); }
  Wait wait() const { return handle_.promise().wait; }

  bool await_ready() { return !advance(); }
  void await_suspend(Handle outer) {
    outer.promise().inner = handle_;
    outer.promise().wait = wait();
  }
  void await_resume() {}

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  static bool advance(Handle handle);

  Handle handle_;
};

}  // namespace gloop
