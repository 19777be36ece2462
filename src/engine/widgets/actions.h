#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace gloop {

// What a widget does when something happens to it, in the order of adding:
//
//   button.clicked.add(this, &Till::Pay);
//   button.clicked.add(this, [this, row] { choose(row); });
//   button.clicked.send(hub, "btnSelect", 3);
class Actions {
 public:
  // For an action that captures no component.
  void add(std::function<void()> action) { actions_.push_back(std::move(action)); }

  // `action` is a member function of `owner` or a lambda; it lapses when `owner` is removed.
  template <class C, class Action>
  void add(C* owner, Action action) {
    add([owner, action, life = std::weak_ptr<Component>(owner->shared_from_this())] {
      if (life.expired() || owner->removed()) return;
      if constexpr (std::is_member_function_pointer_v<Action>) {
        (owner->*action)();
      } else {
        action();
      }
    });
  }

  // In a copy of a template, a target inside the template becomes the one inside the copy.
  void send(Object target, std::string message, int number = 0);
  void clear() {
    actions_.clear();
    messages_.clear();
  }

  struct Message {
    Object target;
    std::string message;
  };
  // What send() has added, for checking that each message has a handler.
  const std::vector<Message>& messages() const { return messages_; }

  // A failure of one action is reported in the name of `source`, and the others still run.
  void run(const Component& source) const;

 private:
  std::vector<std::function<void()>> actions_;
  std::vector<Message> messages_;
};

}  // namespace gloop
