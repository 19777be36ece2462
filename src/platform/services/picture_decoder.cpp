#include "platform/services/picture_decoder.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace gloop {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A progressive JPEG is decoded scan by scan, each over the whole picture, and a scan can take as
// few as 12 bytes: 2 MB of them would keep a core busy for minutes. Encoders use about ten.
constexpr int kMostScans = 100;

std::atomic<int> decodes_running = 0;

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

// Counts every start-of-scan marker, including any that a decoder would never reach, such as those
// of a thumbnail inside the header: the count is never below the scans decoded.
int jpeg_scans(std::string_view bytes) {
  int scans = 0;
  for (std::size_t at = bytes.find("\xff\xda"sv); at != std::string_view::npos;
       at = bytes.find("\xff\xda"sv, at + 2))
    ++scans;
  return scans;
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
  if (!as_png && jpeg_scans(bytes) > kMostScans) {
    throw std::runtime_error(fmt::format("a JPEG of more than {} scans is refused", kMostScans));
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

// The thread owns all it uses but the image library, which is set up here and never shut down.
std::future<Pixels> decode_picture(std::string bytes, int max_side) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // not safe to leave to the other thread
  std::promise<Pixels> promise;
  std::future<Pixels> future = promise.get_future();
  ++decodes_running;
  std::thread([bytes = std::move(bytes), max_side, promise = std::move(promise)]() mutable {
    try {
      promise.set_value(decode(bytes, max_side));
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    --decodes_running;
  }).detach();
  return future;
}

int pictures_being_decoded() { return decodes_running; }

}  // namespace gloop
