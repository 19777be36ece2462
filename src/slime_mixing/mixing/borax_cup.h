#pragma once

#include "engine/engine.h"

namespace gloop {

// What it takes to dissolve borax, which the base slime and the frozen slime both do.
struct BoraxCup {
  static constexpr Vec2 kPlace{-2.4f, -0.75f};
  static constexpr Vec2 kJugPlace{2.38f, -0.29f};

  Prop cup;
  Prop jug;
  Prop spoon;  // the scene gives it a drag, which runs `bar`
  Prop bar;
};

// Puts it all below `stage`, out of view. The scene brings the cup and the jug to their places, and
// has a "next" for the end of the stir to slide in.
BoraxCup add_borax_cup(const Prop& stage);

}  // namespace gloop
