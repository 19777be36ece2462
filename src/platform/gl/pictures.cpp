#include "platform/gl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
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

// What a thread needs to decode a picture, read from the catalog beforehand: the game may add to
// the catalog meanwhile.
struct Source {
  std::string file;                      // for a baked picture
  std::shared_ptr<const Pixels> pixels;  // for a picture made at run time
  float widest = 0;                      // pixels, for such a picture
};

Source source_of(Sprite picture, float density) {
  if (auto pixels = picture.pixels()) {
    return {.pixels = std::move(pixels),
            .widest = std::max(1.0f, picture.bounds().width() * density * kMostShrink)};
  }
  return {.file =
              catalog::folder() + "/" + picture.name() + (density == kFine ? ".png" : "@1x.png")};
}

// The finest size of a picture.
Bitmap finest(const Source& source) {
  if (!source.pixels) return Bitmap::load(source.file);
  Bitmap bitmap = Bitmap::from(*source.pixels);
  while (static_cast<float>(bitmap.width()) > source.widest) bitmap = bitmap.halved();
  return bitmap;
}

Texture one_pixel(std::uint32_t pixel) { return make_color_texture(1, 1, &pixel); }

bool is_font(Sprite picture) { return picture.name().starts_with("font/"); }

template <class Result>
bool ready(const std::future<Result>& result) {
  return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::future<Pictures::Decoded> Pictures::decode(Sprite picture, float density) {
  return std::async(std::launch::async, [source = source_of(picture, density), density] {
    std::vector<Bitmap> sizes;
    sizes.push_back(finest(source));
    for (float size = density; size > kSmallest; size /= 2) sizes.push_back(sizes.back().halved());
    const Outline outline = Outline::of(sizes.front());
    return Decoded{std::move(sizes), outline};
  });
}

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
  std::map<int, std::pair<Sprite, std::future<Decoded>>> missing;
  for (const Use& use : uses) {
    // One that waits for the background is taken over, as fine as both uses call for.
    float density = file_density(use);
    const auto waiting = std::ranges::find(waiting_, use.picture, &Waiting::picture);
    std::future<Decoded> decoded;
    if (waiting != waiting_.end()) {
      if (waiting->density >= density && !loaded(use.picture, waiting->density)) {
        decoded = std::move(waiting->decoded);
      }
      density = std::max(density, waiting->density);
      if (waiting->decoded.valid()) abandoned_.push_back(std::move(waiting->decoded));
      waiting_.erase(waiting);
    }
    if (loaded(use.picture, density)) continue;
    const auto spare = std::ranges::find_if(spares_, [&](const Waiting& spare) {
      return spare.picture == use.picture && spare.density == density;
    });
    if (spare != spares_.end()) {
      decoded = std::move(spare->decoded);
      spares_.erase(spare);
    }
    Entry& entry = entries_[use.picture.id()];
    entry.source = use.picture.pixels();
    entry.density = density;
    entry.lasting = is_font(use.picture);
    missing.insert_or_assign(use.picture.id(), std::pair{use.picture, std::move(decoded)});
  }

  // Only a few are decoded ahead of the upload, which keeps the peak of memory low.
  std::deque<std::pair<Sprite, std::future<Decoded>>> decoding;
  const auto upload_oldest = [&] {
    auto& [picture, result] = decoding.front();
    install(picture, result);
    decoding.pop_front();
  };
  // The largest first, so that the decoding of the rest overlaps with theirs.
  std::vector<int> order;
  for (const auto& [id, missed] : missing) order.push_back(id);
  std::ranges::stable_sort(order, std::greater(), [&](int id) {
    const Rect bounds = missing.at(id).first.bounds();
    return bounds.width() * bounds.height() * entries_[id].density * entries_[id].density;
  });
  for (const int id : order) {
    auto& [picture, decoded] = missing.at(id);
    if (decoding.size() == kDecoders) upload_oldest();
    if (!decoded.valid()) {
      decoded = decode(picture, entries_[id].density);
    }
    decoding.emplace_back(picture, std::move(decoded));
  }
  while (!decoding.empty()) upload_oldest();
  begin_decoding();
}

void Pictures::load_later(std::span<const Use> uses) {
  for (const Use& use : uses) {
    // A picture made at run time may change before it shows.
    if (use.picture.pixels()) continue;
    const float density = file_density(use);
    if (loaded(use.picture, density)) continue;
    const auto waiting = std::ranges::find(waiting_, use.picture, &Waiting::picture);
    if (waiting != waiting_.end()) {
      if (waiting->density >= density) continue;
      if (waiting->decoded.valid()) abandoned_.push_back(std::move(waiting->decoded));
      waiting_.erase(waiting);
    }
    waiting_.push_back({use.picture, density, {}});
  }
  begin_decoding();
}

void Pictures::decode_ahead(Sprite picture) {
  spares_.push_back({picture, kFine, decode(picture, kFine)});
}

void Pictures::load_some(double milliseconds) {
  std::erase_if(abandoned_, [](const auto& decoded) { return ready(decoded); });
  const auto start = std::chrono::steady_clock::now();
  const auto spent = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto next = waiting_.begin(); next != waiting_.end() && spent() < milliseconds;) {
    if (!next->decoded.valid() || !ready(next->decoded)) {
      ++next;
      continue;
    }
    if (!loaded(next->picture, next->density)) {
      entries_[next->picture.id()] = {.density = next->density, .lasting = is_font(next->picture)};
      install(next->picture, next->decoded);
    }
    next = waiting_.erase(next);
    begin_decoding();
  }
}

bool Pictures::loaded(Sprite picture, float density) const {
  const auto entry = entries_.find(picture.id());
  return entry != entries_.end() && entry->second.density >= density &&
         entry->second.source == picture.pixels();
}

// Brings a decoded picture to the GPU, under the density that its entry already holds.
void Pictures::install(Sprite picture, std::future<Decoded>& decoded) {
  Entry& entry = entries_[picture.id()];
  entry.sizes.clear();
  try {
    const Decoded result = decoded.get();
    entry.outline = result.outline;
    const auto make = is_font(picture) ? make_white_texture : make_color_texture;
    for (const Bitmap& bitmap : result.sizes) {
      entry.sizes.push_back(make(bitmap.width(), bitmap.height(), bitmap.pixels()));
      entry.opaque = bitmap.opaque();
    }
  } catch (const std::runtime_error& failure) {
    log_error("cannot load the picture " + picture.name() + ": " + failure.what());
    entry.sizes.push_back(one_pixel(0));
    entry.opaque = false;
  }
}

// The background decodes a few at a time, in the order asked for, so that the game keeps its pace.
void Pictures::begin_decoding() {
  constexpr std::ptrdiff_t kBackgroundDecoders = 2;
  std::ptrdiff_t running = std::ranges::count_if(
      waiting_, [](const Waiting& waiting) { return waiting.decoded.valid(); });
  for (Waiting& waiting : waiting_) {
    if (running == kBackgroundDecoders) break;
    if (waiting.decoded.valid()) continue;
    waiting.decoded = decode(waiting.picture, waiting.density);
    ++running;
  }
}

void Pictures::free_all_but(std::span<const Use> uses) {
  std::set<int> kept{Sprite().id()};
  for (const Use& use : uses) kept.insert(use.picture.id());
  std::erase_if(entries_, [&](const auto& entry) {
    return !kept.contains(entry.first) && !entry.second.lasting;
  });
  std::erase_if(waiting_, [&](Waiting& waiting) {
    if (kept.contains(waiting.picture.id()) || is_font(waiting.picture)) return false;
    if (waiting.decoded.valid()) abandoned_.push_back(std::move(waiting.decoded));
    return true;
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
