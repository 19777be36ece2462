#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/scene.h"

namespace gloop {

// The running components of one class, in the order in which they began to run. They join in
// on_enable() and leave in on_disable(), which is safe also in the middle of for_each().
template <class T>
class Roster {
 public:
  static Roster& get() { return run_state<Roster>(); }

  void join(T& member) { members_.push_back(&member); }
  void leave(T& member) { std::replace(members_.begin(), members_.end(), &member, kGone); }

  // Those who join meanwhile wait for the next call.
  template <class Visit>
  void for_each(const Visit& visit) {
    if (depth_++ == 0) std::erase(members_, kGone);
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i] != kGone) visit(*members_[i]);
    }
    --depth_;
  }

 private:
  static constexpr T* kGone = nullptr;
  std::vector<T*> members_;
  int depth_ = 0;
};

}  // namespace gloop
