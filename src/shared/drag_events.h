#pragma once

#include <functional>
#include <map>

namespace gloop {

// A notification without arguments that others can subscribe to.
class Event {
 public:
  // Gives the token to unsubscribe with.
  int subscribe(std::function<void()> listener) {
    listeners_[++last_token_] = std::move(listener);
    return last_token_;
  }
  void unsubscribe(int token) { listeners_.erase(token); }

  void fire() const {
    for (const auto& [token, listener] : decltype(listeners_)(listeners_)) listener();
  }

 private:
  std::map<int, std::function<void()>> listeners_;
  int last_token_ = 0;
};

// What every pointer component offers: the press, each drag frame and the release.
struct DragEvents {
  Event ActionDownEvent;
  Event ActionMoveEvent;
  Event ActionUpEvent;
};

}  // namespace gloop
