#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/pixels.h"

namespace gloop::gl {

// Pixels in memory, premultiplied and in the order that make_color_texture() takes. It needs no GL,
// so any thread may make one.
class Bitmap {
 public:
  // Throws std::runtime_error if the file is not a readable PNG.
  static Bitmap load(const std::string& path);
  static Bitmap from(const Pixels& pixels);
  Bitmap halved() const;

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  const void* pixels() const { return surface_->pixels; }
  bool opaque() const { return opaque_; }

 private:
  Bitmap(SDL_Surface* surface, bool opaque);

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
  bool opaque_;
};

}  // namespace gloop::gl
