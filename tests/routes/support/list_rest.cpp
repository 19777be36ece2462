#include "routes/support/list_rest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "drive/survey.h"
#include "engine/engine.h"
#include "engine/physics/picking.h"
#include "engine/widgets/widgets.h"
#include "routes/support/touch_sizes.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenLooks = 10;
constexpr float kStill = 0.001f;
constexpr float kRounding = 0.01f;

// Lists of scenes that others look after, with what is wrong there.
const std::map<std::string, std::string> kExceptions = {};

bool same(Rect a, Rect b) {
  return std::abs(a.left - b.left) + std::abs(a.right - b.right) + std::abs(a.bottom - b.bottom) +
             std::abs(a.top - b.top) <
         kStill;
}

// Whether the list, its window and its items stand where they stood at the last look.
bool still(const ListRestWatch::Look& before, const ListRestWatch::Look& now) {
  if (!same(before.window, now.window) || (before.content - now.content).length() > kStill ||
      before.items.size() != now.items.size()) {
    return false;
  }
  for (std::size_t i = 0; i < now.items.size(); ++i) {
    if ((before.items[i] - now.items[i]).length() > kStill) return false;
  }
  return true;
}

// A finger on the window may be holding the list still, past an end or between its stops.
bool touched(Rect window) {
  return std::ranges::any_of(input().touches(), [window](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && window.contains(Vec3(touch.position));
  });
}

enum class Seen { Whole, Cut, Hidden };

struct Sighting {
  Seen seen;
  Rect drawn;   // in the view
  Rect window;  // what the lists around it and the view let through
};

// How much of one drawing shows through the windows around it and the view.
Sighting sighting(const Object& object, Rect local) {
  const Rect drawn = view_bounds(object, local);
  const Rect window = unclipped_view(object).intersect(kView);
  const Rect shown = drawn.intersect(window);
  if (shown.empty() || shown.width() < kRounding || shown.height() < kRounding) {
    return {Seen::Hidden, drawn, window};
  }
  const bool inside =
      drawn.left > window.left - kRounding && drawn.right < window.right + kRounding &&
      drawn.bottom > window.bottom - kRounding && drawn.top < window.top + kRounding;
  return {inside ? Seen::Whole : Seen::Cut, drawn, window};
}

// The drawings of the object, and of what lies below it if `deep`.
void collect(const Object& object, bool deep, std::vector<Sighting>& seen) {
  for (const Component* component : object.components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component);
    if (drawable == nullptr || !drawable->running()) continue;
    if (const std::optional<Rect> local = drawable->visible_area()) {
      seen.push_back(sighting(object, *local));
    }
  }
  if (!deep) return;
  for (const Object& child : object.children()) {
    if (child.active()) collect(child, true, seen);
  }
}

const Sighting* first(const std::vector<Sighting>& seen, Seen what) {
  const auto found = std::ranges::find(seen, what, &Sighting::seen);
  return found == seen.end() ? nullptr : &*found;
}

std::string account(const std::string& what, const Sighting& cut) {
  const auto rect = [](Rect r) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}, {:.2f}]", r.left, r.bottom, r.right, r.top);
  };
  return fmt::format("{}: it is drawn at {} in a window of {}", what, rect(cut.drawn),
                     rect(cut.window));
}

// Empty if the item is whole, hidden or a bare peeking edge; else what is wrong with it.
std::string fault_of(const Object& item) {
  std::vector<Sighting> backing;
  std::vector<Sighting> on_it;
  collect(item, false, backing);
  for (const Object& child : item.children()) {
    if (child.active()) collect(child, true, on_it);
  }
  if (on_it.empty()) {
    const Sighting* cut = first(backing, Seen::Cut);
    return cut ? account("its picture is cut", *cut) : "";
  }
  if (const Sighting* cut = first(on_it, Seen::Cut)) {
    return account("its picture or text is cut", *cut);
  }
  const Sighting* peek = first(backing, Seen::Cut);
  if (peek && first(on_it, Seen::Whole)) return account("it peeks with its picture or text", *peek);
  return "";
}

// Where the item, or what it holds, takes a press that reaches down into the wrist's strip.
std::optional<float> pressed_where_a_wrist_rests(const Object& object) {
  if (const std::optional<Rect> area = press_area(object)) {
    if (area->bottom < kView.bottom + kWristStrip - kRounding) return area->bottom;
  }
  for (const Object& child : object.children()) {
    if (!child.active()) continue;
    if (const std::optional<float> low = pressed_where_a_wrist_rests(child)) return low;
  }
  return std::nullopt;
}

}  // namespace

void ListRestWatch::after_frame() {
  if (frame_count() % kFramesBetweenLooks != 0) return;
  std::map<std::string, Look> looks;
  for (const Object& object : active_objects()) {
    const ScrollView* list = object.try_get<ScrollView>();
    if (list == nullptr || !list->running()) continue;
    const std::string name = fmt::format("{}: {}", scene_name(), path_of(object));
    Look look{view_bounds(object, list->local_area()), list->content().position().xy(), {}};
    for (const Object& item : list->content().children()) {
      if (item.active()) look.items.push_back(item.position().xy());
    }
    looks[name] = look;
    const auto before = last_.find(name);
    if (before == last_.end() || !still(before->second, look) || touched(look.window) ||
        look.window.intersect(kView).empty() || kExceptions.contains(scene_name())) {
      continue;
    }
    for (const Object& item : list->content().children()) {
      if (!item.active()) continue;
      std::string fault = fault_of(item);
      if (const std::optional<float> low = pressed_where_a_wrist_rests(item);
          fault.empty() && low) {
        fault = fmt::format("it takes presses down to {:.2f}, where a wrist rests", *low);
      }
      if (fault.empty() || !reported_.insert(name + "/" + item.name()).second) continue;
      ADD_FAILURE() << fmt::format("a list at rest shows an item badly: {}/{}: {} at frame {}",
                                   name, item.name(), fault, frame_count());
    }
  }
  last_ = std::move(looks);
}

}  // namespace gloop
