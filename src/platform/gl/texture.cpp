/*
 * Creates the textures that sprites, masks and kept pictures use, and wraps one in a framebuffer
 * to draw into. Every texture comes from make_texture(), which leaves it bound so that the callers
 * can go on to set swizzles on it. All of this needs a current GL context and changes its texture
 * or framebuffer binding.
 */
#include "platform/gl/texture.h"

#include <SDL.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace gloop::gl {
namespace {

constexpr GLenum kBgra = 0x80E1;  // GL_BGRA_EXT

Texture make_texture(GLint layout, GLenum format, int width, int height, const void* pixels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture.name());
  // The default filter expects mipmaps, and without them the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

}  // namespace

Texture make_color_texture(int width, int height, const void* pixels) {
  static const bool has_bgra = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");
  if (has_bgra) return make_texture(kBgra, kBgra, width, height, pixels);

  // The bytes go in as if they were red first, and the swizzle swaps them back on sampling:
  // orange, stored as 0, 128, 255, 255, reads as red 255 and blue 0. A blank texture gets no
  // swizzle, as drawing into it writes the channels in their true places.
  Texture texture = make_texture(GL_RGBA8, GL_RGBA, width, height, pixels);
  if (pixels != nullptr) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  }
  return texture;
}

Texture make_white_texture(int width, int height, const void* pixels) {
  const auto* bytes = static_cast<const std::uint8_t*>(pixels);
  std::vector<std::uint8_t> alphas(width * height);
  for (std::size_t i = 0; i < alphas.size(); ++i) alphas[i] = bytes[4 * i + 3];
  // Rows are packed to the byte here. At the default alignment of 4, a row 5 pixels wide would be
  // read as 8 bytes, past the end of alphas.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Texture texture = make_texture(GL_R8, GL_RED, width, height, alphas.data());
  // An alpha of 128 then samples as 128 in all four channels, which is premultiplied white.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  return texture;
}

Texture make_grey_texture(int width, int height) {
  return make_texture(GL_R8, GL_RED, width, height, nullptr);
}

RenderTarget::RenderTarget(Texture texture) : texture_(std::move(texture)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("OpenGL ES cannot draw into a texture");
  }
}

}  // namespace gloop::gl
