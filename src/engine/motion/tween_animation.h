#pragma once

#include <functional>

#include "engine/core/component.h"

namespace gloop {

// A tween that is set up with the scene and played later, such as a path or an endless sway. Unlike
// a running tween it is copied with its object.
class TweenAnimation : public Component {
 public:
  using Recipe = std::function<Tween(Object)>;
  explicit TweenAnimation(Recipe recipe, bool play_at_start = false)
      : recipe_(std::move(recipe)), play_at_start_(play_at_start) {}
  TweenAnimation(const TweenAnimation& other)
      : Component(other), recipe_(other.recipe_), play_at_start_(other.play_at_start_) {}

  // Starts it, or goes on after a pause. Once it has run to its end this does nothing.
  void play() {
    if (!std::exchange(begun_, true)) tween_ = recipe_(object());
    tween_.resume();
  }
  void pause() { tween_.pause(); }
  void restart() {
    tween_.kill();
    begun_ = false;
    play();
  }

  void on_start() override {
    if (play_at_start_) play();
  }

 private:
  Recipe recipe_;
  bool play_at_start_;
  bool begun_ = false;
  Tween tween_;
};

}  // namespace gloop
