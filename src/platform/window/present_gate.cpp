#include "platform/window/present_gate.h"

#include <algorithm>

namespace gloop {
namespace {

bool animated(const Batch& batch) { return batch.material.shine || batch.material.fire; }

// A picture made at run time keeps its Sprite when it is made anew, but not its pixels.
void collect_pixels(const DrawList& list, std::vector<std::shared_ptr<const Pixels>>& pixels) {
  pixels.clear();
  const auto add = [&](Sprite picture) {
    if (auto made = picture.pixels()) pixels.push_back(std::move(made));
  };
  for (const Batch& batch : list.batches) add(batch.material.picture);
  for (const MaskLayer& layer : list.mask_layers) {
    for (const MaskStamp& stamp : layer) add(stamp.picture);
  }
}

}  // namespace

bool PresentGate::same_as_shown(const DrawList& list, int width, int height) const {
  // The time reaches the screen only through the shaders of shining and burning pictures.
  const bool time_shows = std::ranges::any_of(list.batches, animated);
  return shown_valid_ && width == width_ && height == height_ &&
         list.background == shown_.background && (!time_shows || list.time == shown_.time) &&
         list.batches == shown_.batches && list.indices == shown_.indices &&
         list.vertices == shown_.vertices && list.mask_layers == shown_.mask_layers &&
         pixels_ == shown_pixels_;
}

bool PresentGate::should_present(const DrawList& list, int width, int height, bool list_tells_all) {
  if (!list_tells_all) {
    shown_valid_ = false;
    return true;
  }
  collect_pixels(list, pixels_);
  if (same_as_shown(list, width, height)) return false;
  shown_valid_ = true;
  shown_ = list;
  width_ = width;
  height_ = height;
  std::swap(shown_pixels_, pixels_);
  return true;
}

}  // namespace gloop
