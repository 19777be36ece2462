#include "platform/gl/bitmap.h"

#include <SDL_image.h>

#include <cstdint>
#include <span>
#include <stdexcept>

namespace gloop::gl {
namespace {

void premultiply(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    const auto channel = [&](int shift) {
      return ((pixel >> shift & 255) * alpha + 127) / 255 << shift;
    };
    pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface, bool opaque)
    : surface_(surface, SDL_FreeSurface), opaque_(opaque) {
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
}

Bitmap Bitmap::load(const std::string& path) {
  const Bitmap file(IMG_Load(path.c_str()), false);
  SDL_Surface* source = file.surface_.get();
  // The bake tool gives an alpha channel only to the pictures that need one.
  const bool opaque = source->format->BytesPerPixel == 3;
  Bitmap bitmap(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0), opaque);
  if (!opaque) {
    premultiply({static_cast<std::uint32_t*>(bitmap.surface_->pixels),
                 static_cast<std::size_t>(source->w) * source->h});
  }
  return bitmap;
}

Bitmap Bitmap::halved() const {
  Bitmap half(SDL_CreateRGBSurfaceWithFormat(0, (width() + 1) / 2, (height() + 1) / 2, 32,
                                             SDL_PIXELFORMAT_ARGB8888),
              opaque_);
  SDL_SoftStretchLinear(surface_.get(), nullptr, half.surface_.get(), nullptr);
  return half;
}

}  // namespace gloop::gl
