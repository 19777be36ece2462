#include "routes/support/wrist_strip.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "drive/survey.h"
#include "engine/engine.h"
#include "routes/support/touch_sizes.h"

namespace gloop {
namespace {

constexpr float kStripTop = kView.bottom + kWristStrip;
constexpr float kRounding = 0.005f;

struct Exception {
  std::string_view scene;
  std::string_view path;  // of the thing pressed, or of what it lies in
};

// Presses that may still come down in the strip, or on things that reach into it.
constexpr Exception kExceptions[] = {
    // The keyboard docks along the bottom edge, and its lowest keys lie in the strip: raised
    // clear of it, it would hide the person served and the good being named.
    {"7CashRegister", "Keyboard/Keys/"},
    {"VisaDesk", "Keyboard/Keys/"},
    {"TicketDesk", "Keyboard/Keys/"},
};

bool excepted(const std::string& scene, const std::string& path) {
  return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
    return !exception.scene.empty() && exception.scene == scene && path.starts_with(exception.path);
  });
}

bool in_strip(float y) { return y < kStripTop - kRounding; }

// A thing that reaches into the strip is still fair if the part of it above the strip is big
// enough to touch on its own, as a long spoon's handle or a tall machine is.
bool sits_in_strip(const Rect& area) {
  return in_strip(area.bottom) && area.top - kStripTop < kSmallestTouch - kRounding;
}

}  // namespace

void WristStripWatch::lifted(Vec2 point) {
  const Object object = object_pressed_at(point);
  if (!object) return;
  // Only what the finger carried: a copy pulled out of what it pressed, or the thing moved.
  const bool carried =
      !(object == pressed_.object) || (object.position() - pressed_.position).length() >= kRounding;
  std::erase_if(let_go_, [&](const LetGo& left) { return left.object == object; });
  if (carried) let_go_.push_back({object, object.position()});
}

void WristStripWatch::pressed(Vec2 point) {
  const Object object = object_pressed_at(point);
  pressed_ = {object, object ? object.position() : Vec3{}};
  if (!watching) return;
  const std::optional<Rect> area = object ? press_area(object) : std::nullopt;
  if (!in_strip(point.y) && !(area && sits_in_strip(*area))) return;
  const auto left_there = [&](const LetGo& left) {
    return left.object == object && (left.position - object.position()).length() < kRounding;
  };
  if (object && std::ranges::any_of(let_go_, left_there)) return;
  const std::string path = object ? path_of(object) : "nothing";
  if (excepted(scene_name(), path)) return;
  const std::string what = fmt::format("{}: {}", scene_name(), path);
  if (!reported_.insert(what).second) return;
  ADD_FAILURE() << fmt::format(
      "a press lies where a wrist rests: {} at ({:.2f}, {:.2f}), reaching down to {:.2f}, frame {}",
      what, point.x, point.y, area ? std::min(area->bottom, point.y) : point.y, frame_count());
}

}  // namespace gloop
