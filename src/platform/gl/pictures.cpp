#include "platform/gl/pictures.h"

#include <SDL_image.h>

#include <deque>
#include <future>
#include <set>

#include "engine/core/failure.h"
#include "platform/gl/bitmap.h"
#include "platform/gl/texture.h"

namespace gloop::gl {
namespace {

// Pixels to a unit: of the two baked files, and of the smallest size made from them.
constexpr float kFine = 200;
constexpr float kCoarse = 100;
constexpr float kSmallest = 25;

constexpr float kMostStretch = 1.3f;  // beyond this the coarse file looks blurred
constexpr float kMostShrink = 1.9f;   // from 2 on a linear filter skips pixels
// Square units. A larger picture would hold up a frame if it were loaded anew when it grows.
constexpr float kLargestToRefine = 20;
constexpr std::size_t kDecoders = 6;

// The finest size of a picture, at about `density` pixels to a unit.
Bitmap finest(Sprite picture, float density) {
  const auto pixels = picture.pixels();
  if (!pixels) {
    return Bitmap::load(catalog::folder() + "/" + picture.name() +
                        (density == kFine ? ".png" : "@1x.png"));
  }
  const float widest = std::max(1.0f, picture.bounds().width() * density * kMostShrink);
  Bitmap bitmap = Bitmap::from(*pixels);
  while (static_cast<float>(bitmap.width()) > widest) bitmap = bitmap.halved();
  return bitmap;
}

struct Decoded {
  std::vector<Bitmap> sizes;
  Outline outline;
};

Decoded decode(Sprite picture, float density) {
  std::vector<Bitmap> sizes;
  sizes.push_back(finest(picture, density));
  for (; density > kSmallest; density /= 2) sizes.push_back(sizes.back().halved());
  const Outline outline = Outline::of(sizes.front());
  return {std::move(sizes), outline};
}

Texture one_pixel(std::uint32_t pixel) { return make_color_texture(1, 1, &pixel); }

bool is_font(Sprite picture) { return picture.name().starts_with("font/"); }

}  // namespace

Pictures::Pictures() {
  IMG_Init(IMG_INIT_PNG);  // before any thread needs it
  Entry& plain = entries_[Sprite().id()];
  plain = {.density = kFine, .opaque = true};
  plain.sizes.push_back(one_pixel(0xffffffff));
}

float Pictures::file_density(Use use) const {
  constexpr float kLimit = kCoarse * kMostStretch;
  if (view_density_ > kLimit) return kFine;
  if (use.density <= kLimit || !use.picture) return kCoarse;
  const Rect bounds = use.picture.bounds();
  return is_font(use.picture) || bounds.width() * bounds.height() <= kLargestToRefine ? kFine
                                                                                      : kCoarse;
}

void Pictures::load(std::span<const Use> uses) {
  std::map<int, Sprite> missing;
  for (const Use& use : uses) {
    Entry& entry = entries_[use.picture.id()];
    const float density = file_density(use);
    if (entry.density >= density && entry.source == use.picture.pixels()) continue;
    entry.source = use.picture.pixels();
    entry.density = density;
    entry.lasting = is_font(use.picture);
    missing.emplace(use.picture.id(), use.picture);
  }

  // Only a few are decoded ahead of the upload, which keeps the peak of memory low.
  std::deque<std::pair<Sprite, std::future<Decoded>>> decoding;
  const auto upload_oldest = [&] {
    auto& [picture, result] = decoding.front();
    Entry& entry = entries_[picture.id()];
    entry.sizes.clear();
    try {
      const Decoded decoded = result.get();
      entry.outline = decoded.outline;
      const auto make = is_font(picture) ? make_white_texture : make_color_texture;
      for (const Bitmap& bitmap : decoded.sizes) {
        entry.sizes.push_back(make(bitmap.width(), bitmap.height(), bitmap.pixels()));
        entry.opaque = bitmap.opaque();
      }
    } catch (const std::runtime_error& failure) {
      log_error("cannot load the picture " + picture.name() + ": " + failure.what());
      entry.sizes.push_back(one_pixel(0));
      entry.opaque = false;
    }
    decoding.pop_front();
  };
  for (const auto& [id, picture] : missing) {
    if (decoding.size() == kDecoders) upload_oldest();
    const float density = entries_[id].density;
    decoding.emplace_back(picture, std::async(std::launch::async, decode, picture, density));
  }
  while (!decoding.empty()) upload_oldest();
}

void Pictures::free_all_but(std::span<const Use> uses) {
  std::set<int> kept{Sprite().id()};
  for (const Use& use : uses) kept.insert(use.picture.id());
  std::erase_if(entries_, [&](const auto& entry) {
    return !kept.contains(entry.first) && !entry.second.lasting;
  });
}

GLuint Pictures::texture(Use use) const {
  const Entry& entry = entries_.at(use.picture.id());
  std::size_t size = 0;
  for (float density = entry.density;
       size + 1 < entry.sizes.size() && density >= use.density * kMostShrink; density /= 2) {
    ++size;
  }
  return entry.sizes[size].name();
}

bool Pictures::opaque(Sprite picture) const { return entries_.at(picture.id()).opaque; }
const Outline& Pictures::outline(Sprite picture) const { return entries_.at(picture.id()).outline; }

}  // namespace gloop::gl
