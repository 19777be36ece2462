#include "platform/services/picture_decoder.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace gloop {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
  std::int64_t width, height;
};

std::int64_t big_endian(std::string_view bytes) {
  std::int64_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

std::optional<Size> png_size(std::string_view bytes) {
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv))
    return std::nullopt;
  return Size{big_endian(bytes.substr(16, 4)), big_endian(bytes.substr(20, 4))};
}

// Stricter than a decoder, which skips stray bytes: both must arrive at the same frame header.
std::optional<Size> jpeg_size(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    const bool frame_header = marker >= 0xc0 && marker <= 0xc2;
    if (frame_header)
      return Size{big_endian(bytes.substr(at + 7, 2)), big_endian(bytes.substr(at + 5, 2))};
    const bool table_or_note = marker == 0xc4 || marker == 0xdb || marker == 0xdd ||
                               marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
    const std::int64_t length = big_endian(bytes.substr(at + 2, 2));
    if (!table_or_note || length < 2) break;
    at += 2 + length;
  }
  return std::nullopt;
}

// SDL keeps an error text for each thread, and frees it only on threads that it has started itself.
struct ThreadCleanup {
  ~ThreadCleanup() { SDL_TLSCleanup(); }
};

Pixels decode(const std::string& bytes, int max_side) {
  const ThreadCleanup cleanup;
  const std::optional<Size> as_png = png_size(bytes);
  const std::optional<Size> size = as_png ? as_png : jpeg_size(bytes);
  if (!size) throw std::runtime_error("it is not a PNG or JPEG picture");
  if (size->width > max_side || size->height > max_side) {
    throw std::runtime_error(
        fmt::format("a picture of {} x {} pixels is too large", size->width, size->height));
  }

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface stored(as_png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
  if (source != nullptr) SDL_RWclose(source);
  const Surface rgba(
      stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!rgba) throw std::runtime_error("the picture is damaged");

  Pixels pixels{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    pixels.rgba.insert(pixels.rgba.end(), row, row + 4 * rgba->w);
  }
  return pixels;
}

}  // namespace

std::future<Pixels> decode_picture(std::string bytes, int max_side) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // not safe to leave to the other thread
  return std::async(std::launch::async, decode, std::move(bytes), max_side);
}

}  // namespace gloop
