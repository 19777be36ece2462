#include "routes/support/wrist_strip.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "drive/survey.h"
#include "engine/engine.h"

namespace gloop {
namespace {

constexpr float kWristStrip = 0.6f;  // along the bottom edge of the view
constexpr float kStripTop = kView.bottom + kWristStrip;
constexpr float kRounding = 0.005f;

struct Exception {
  std::string_view scene;
  std::string_view path;  // of the thing pressed, or of what it lies in
};

// Presses that may still come down in the strip, or on things that reach into it.
constexpr Exception kExceptions[] = {
    // The parts panel's lowest offers reach into the strip.
    {"UnicornDecoration", "Canvas/P/Content/offer"},
    // A part pulled out of the panel and dropped low is picked up where it lies.
    {"UnicornDecoration", "Parent/loose"},
    // The keyboard docks along the bottom edge, and its lowest keys lie in the strip: raised
    // clear of it, it would hide the person served and the good being named.
    {"7CashRegister", "Keyboard/Keys/"},
    {"VisaDesk", "Keyboard/Keys/"},
    {"TicketDesk", "Keyboard/Keys/"},
    // The drawer opens to a fixed height, and its row of coins lies low in it.
    {"0.CashRegistery", "Tray/"},
    // The bowls of onion and potato wait low on the table, and one let go lower still stays where
    // it lies, to be picked up there.
    {"Cooking", "bowl"},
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

void WristStripWatch::pressed(Vec2 point) {
  if (!watching) return;
  const Object object = object_pressed_at(point);
  const std::optional<Rect> area = object ? press_area(object) : std::nullopt;
  if (!in_strip(point.y) && !(area && sits_in_strip(*area))) return;
  const std::string path = object ? path_of(object) : "nothing";
  if (excepted(scene_name(), path)) return;
  const std::string what = fmt::format("{}: {}", scene_name(), path);
  if (!reported_.insert(what).second) return;
  ADD_FAILURE() << fmt::format(
      "a press lies where a wrist rests: {} at ({:.2f}, {:.2f}), reaching down to {:.2f}, frame {}",
      what, point.x, point.y, area ? std::min(area->bottom, point.y) : point.y, frame_count());
}

}  // namespace gloop
