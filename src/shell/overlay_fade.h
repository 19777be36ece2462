#pragma once

#include "engine/engine.h"

namespace gloop {

// The alpha that an intro overlay loses in each frame.
inline constexpr float kOverlayFadeStep = 0.01f;

// One frame of an overlay's fade. Says whether anything of it is left.
inline bool fade_overlay(SpriteRenderer& overlay) {
  // Rounding leaves a trace after the hundredth step, which must not cost another frame.
  const float alpha = overlay.alpha() - kOverlayFadeStep;
  overlay.color = kWhite.with_alpha(alpha < kOverlayFadeStep / 2 ? 0 : alpha);
  return overlay.alpha() > 0;
}

}  // namespace gloop
