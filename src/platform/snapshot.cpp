/*
 * Draws into an offscreen texture and reads the result back. draw() fills the target, pixels()
 * copies it out and turns it upright, and save_png() writes such a copy with its alpha made solid.
 * Reading does not draw anything, so draw() has to come first.
 */
#include "platform/snapshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/gl/renderer.h"
#include "platform/gl/texture.h"
#include "platform/window/gl_window.h"

namespace gloop {
namespace {

constexpr int kRowBytes = Snapshot::kWidth * 4;

}  // namespace

// The order of the members matters: the window is built first and destroyed last, so the target
// and the renderer come and go while it exists.
struct Snapshot::State {
  GlWindow window{GlWindow::Kind::Offscreen, "", 1, 1};
  gl::RenderTarget target{gl::make_color_texture(kWidth, kHeight)};
  gl::Renderer renderer;
};

Snapshot::Snapshot() : state_(std::make_unique<State>()) {}
Snapshot::~Snapshot() = default;

void Snapshot::draw() {
  state_->renderer.draw({state_->target.framebuffer(), 0, 0, kWidth, kHeight});
  glFinish();
}

std::vector<std::uint8_t> Snapshot::pixels() const {
  std::vector<std::uint8_t> bytes(kRowBytes * kHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, state_->target.framebuffer());
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  // GL counts rows from the bottom.
  const auto row = [&](int y) { return bytes.begin() + y * kRowBytes; };
  // Row 0 trades places with row 639, and so on up to 319 with 320, so that no row is swapped
  // twice.
  for (int y = 0; y < kHeight / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(kHeight - 1 - y));
  return bytes;
}

void Snapshot::save_png(const std::string& path) const {
  std::vector<std::uint8_t> bytes = pixels();
  // Rounding in the blender can leave an alpha of 254.
  for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
  // The surface borrows the bytes, which must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), kWidth, kHeight, 32,
                                                            kRowBytes, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace gloop
