/*
 * Makes pictures ready for upload, with colour multiplied by alpha and bytes in BGRA order. Pixels
 * with alpha are rewritten in place, while a file without it only has its byte order converted. A
 * Bitmap owns its surface, and its constructor turns a null result from SDL into an exception.
 */
#include "platform/gl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace gloop::gl {
namespace {

// From straight RGBA to premultiplied BGRA. In place, because fresh memory costs more time than the
// arithmetic does.
void premultiply_and_swap(SDL_Surface* surface) {
  const std::span pixels(static_cast<std::array<std::uint8_t, 4>*>(surface->pixels),
                         surface->w * surface->h);
  for (auto& pixel : pixels) {
    const auto [red, green, blue, alpha] = pixel;
    const auto times_alpha = [by = alpha](unsigned value) {
      // Adding 127 rounds to the nearest: 3 at alpha 128 is 384 / 255, which gives 2 and not 1.
      // Alpha 255 leaves a value as it was.
      return static_cast<std::uint8_t>((value * by + 127) / 255);
    };
    pixel = {times_alpha(blue), times_alpha(green), times_alpha(red), alpha};
  }
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface, bool opaque)
    : surface_(surface, SDL_FreeSurface), opaque_(opaque) {
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
}

Bitmap Bitmap::load(const std::string& path) {
  Bitmap file(IMG_Load(path.c_str()), false);
  SDL_Surface* surface = file.surface_.get();
  // The bake tool gives an alpha channel only to the pictures that need one.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    return {SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0), true};
  }
  premultiply_and_swap(surface);
  return file;
}

Bitmap Bitmap::from(const Pixels& pixels) {
  Bitmap bitmap(
      SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32),
      false);
  SDL_Surface* surface = bitmap.surface_.get();
  // Copies whole rows, so rgba must hold four bytes for each of width x height pixels.
  std::copy_n(pixels.rgba.begin(), surface->pitch * surface->h,
              static_cast<std::uint8_t*>(surface->pixels));
  premultiply_and_swap(surface);
  return bitmap;
}

Bitmap Bitmap::halved() const {
  // Sizes round up, so 5 x 1 becomes 3 x 1 and no side reaches 0. The format may still say RGBA
  // for bytes that are now BGRA, which does no harm, as scaling treats the four channels alike.
  Bitmap half(SDL_CreateRGBSurfaceWithFormat(0, (width() + 1) / 2, (height() + 1) / 2, 32,
                                             surface_->format->format),
              opaque_);
  SDL_SoftStretchLinear(surface_.get(), nullptr, half.surface_.get(), nullptr);
  return half;
}

}  // namespace gloop::gl
