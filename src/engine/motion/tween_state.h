#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace gloop {

// The record behind a Tween handle. Only the engine looks at it.
struct TweenState {
  enum class Property {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    Color,
    Fill,
  };
  // Up to four numbers, of which `parts` says which ones the tween drives.
  using Value = std::array<float, 4>;
  enum Parts : unsigned { kX = 1, kY = 2, kZ = 4, kAlpha = 8, kXyz = kX | kY | kZ };
  // The value at an eased progress, given the start value.
  using Course = std::function<Value(const Value& start, float progress)>;

  struct Callback {
    std::shared_ptr<Component> owner;
    std::function<void()> action;
  };

  Object target;
  Property property = Property::Position;
  unsigned parts = kXyz;
  Course course;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool by_speed = false;
  bool is_punch = false;
  std::string id;
  Callback on_start;
  Callback on_complete;

  Value start{};
  double elapsed = 0;
  bool started = false;
  bool paused = false;
  bool ended = false;
};

// Sets the tween going. It fails at once if the target lacks what the property needs.
Tween launch(TweenState tween);

}  // namespace gloop
