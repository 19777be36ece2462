#include "routes/support/touch_sizes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/survey.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/physics/picking.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenLooks = 15;
constexpr float kRounding = 0.005f;
constexpr float kSmallestKey = 0.6f;
// A scene change later than this after the press was brought on by something else.
constexpr int kFramesToLeave = 120;

float smallest_allowed(const Object& object) {
  const Object parent = object.parent();
  const std::string group = parent ? parent.name() : "";
  // The keyboards and the calculator; the till's keypad.
  if (group == "Keys" || group == "cal") return kSmallestKey;
  // The bubble wrap, while its menu shrinks it. The blisters touch, so a finger cannot miss.
  if (group == "Wrap") return kSmallestKey;
  return kSmallestTouch;
}

// Its size, if it is too small in a direction in which neither the view nor a list cuts it off.
std::optional<Vec2> size_if_too_small(const Object& object) {
  const std::optional<Rect> area = press_area(object);
  if (!area) return std::nullopt;
  const Rect window = unclipped_view(object).intersect(kView);
  const float least = smallest_allowed(object) - kRounding;
  const bool narrow =
      area->width() < least && area->left > window.left && area->right < window.right;
  const bool low = area->height() < least && area->bottom > window.bottom && area->top < window.top;
  if (!narrow && !low) return std::nullopt;
  return Vec2{area->width(), area->height()};
}

}  // namespace

void TouchSizeWatch::after_frame() {
  if (frame_count() % kFramesBetweenLooks != 0) return;
  std::map<std::string, Vec2> suspects;
  for (const Object& object : active_objects()) {
    const std::optional<Vec2> size = size_if_too_small(object);
    if (!size) continue;
    const std::string name = fmt::format("{}: {}", scene_name(), path_of(object));
    suspects[name] = *size;
    const auto before = suspects_.find(name);
    if (before == suspects_.end() || (before->second - *size).length() > kRounding) continue;
    if (reported_.insert(name).second) {
      ADD_FAILURE() << fmt::format("too small to touch: {} is {:.2f} x {:.2f} at frame {}", name,
                                   size->x, size->y, frame_count());
    }
  }
  suspects_ = std::move(suspects);
}

void WristWatch::pressed(Vec2 point) {
  last_.reset();
  const Object object = object_pressed_at(point);
  const std::optional<Rect> area = object ? press_area(object) : std::nullopt;
  if (!area) return;
  last_ = Press{fmt::format("{}: {}", scene_name(), path_of(object)), area->bottom,
                World::current().scenes_loaded(), frame_count()};
}

void WristWatch::after_frame() {
  if (!last_ || World::current().scenes_loaded() == last_->scene) return;
  const Press press = *std::exchange(last_, std::nullopt);
  if (frame_count() - press.frame > kFramesToLeave) return;
  if (press.bottom < kView.bottom + kWristStrip - kRounding) {
    ADD_FAILURE() << fmt::format("a way out lies where a wrist rests: {} reaches down to {:.2f}",
                                 press.what, press.bottom);
  }
}

}  // namespace gloop
