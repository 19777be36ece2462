#pragma once

#include <GLES3/gl3.h>

#include "engine/core/geometry.h"

namespace gloop::gl {

// The pixels of a framebuffer that show the view, counted from its lower left corner.
struct Viewport {
  GLuint framebuffer = 0;
  int left = 0, bottom = 0, width = 1, height = 1;

  float density() const { return width / kView.width(); }  // pixels to a view unit

  void bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(left, bottom, width, height);
  }

  // Switches the scissor test on, for a part of the view.
  void scissor(Rect part) const {
    const auto column = [&](float x) { return std::lround((x / kView.width() + 0.5f) * width); };
    const auto row = [&](float y) { return std::lround((y / kView.height() + 0.5f) * height); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(left + column(part.left), bottom + row(part.bottom),
              column(part.right) - column(part.left), row(part.top) - row(part.bottom));
  }
};

}  // namespace gloop::gl
