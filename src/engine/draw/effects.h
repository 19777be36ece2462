#pragma once

#include <span>

#include "engine/draw/draw_list.h"

namespace gloop {

// The Wobble, Shine and Fire of one object. Their movement is done here, on vertices, which costs
// far less than bending each pixel; their light is added by the renderer's shader.
struct Effects {
  float wobble = 0;  // its strength
  bool shine = false;
  bool fire = false;
  float seed = 0;  // keeps neighbours from moving in step

  bool bends() const { return wobble != 0 || fire; }
  // Moves all the vertices of one drawable, and gives them their `spot`.
  void apply(std::span<DrawVertex> vertices, float time) const;
};

}  // namespace gloop
