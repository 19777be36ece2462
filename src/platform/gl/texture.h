#pragma once

#include "platform/gl/handle.h"

namespace gloop::gl {

// Four bytes a pixel: blue, green, red, alpha. Software GL has fast paths for this order alone.
// Without `pixels` the texture is blank. Like make_grey_texture(), it leaves the texture bound.
Texture make_color_texture(int width, int height, const void* pixels = nullptr);
// White, with the alpha of these four-byte pixels, in a quarter of the memory.
Texture make_white_texture(int width, int height, const void* pixels);
// One byte a pixel, blank.
Texture make_grey_texture(int width, int height);

// A texture to draw into.
class RenderTarget {
 public:
  // Leaves it bound. Throws std::runtime_error if GL cannot draw into such a texture.
  explicit RenderTarget(Texture texture);

  GLuint framebuffer() const { return framebuffer_.name(); }
  GLuint texture() const { return texture_.name(); }

 private:
  Texture texture_;
  Framebuffer framebuffer_;
};

}  // namespace gloop::gl
