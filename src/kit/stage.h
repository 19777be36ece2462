#pragma once

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kKit{"kit"};
inline constexpr Folder kProps{"kit/props"};
inline constexpr Folder kFx{"kit/fx"};
inline constexpr Folder kBackdrops{"kit/backdrops"};

// What nearly every scene begins with: the backdrop "bg", which it returns, the effect objects and
// the home button.
Prop set_stage(Sprite backdrop);
// The same without the home button, for a scene whose own controller answers that.
Prop set_scenery(Sprite backdrop);
// The backdrop "bg" alone.
Prop add_backdrop(Sprite picture);

// Adds a scene's controller, on an object named after its class.
template <class T>
T& add_controller() {
  T& controller = spawn("").add<T>();
  controller.object().set_name(controller.class_name());
  return controller;
}

}  // namespace gloop
