#include "routes/support/landing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "drive/survey.h"
#include "engine/engine.h"
#include "kit/orders.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenLooks = 5;
constexpr int kFramesAtRest = 15;  // before it counts as landed, which a quick tap may cut short
// Soft edges and the pulse of a waiting button may touch a neighbour by this much.
constexpr float kGrace = 0.05f;
// What moves this far between two looks is passing by, like a customer walking in from an edge or
// a receipt thrown to a wallet, and not what a button at rest has landed on. A bob or a sway is
// slower.
constexpr float kPassing = 0.1f;

// Scenes of which the landing is known to be wrong, and why; each is someone's to mend.
const std::map<std::string, std::string>& known_landings() {
  static const std::map<std::string, std::string> scenes{};
  return scenes;
}

bool lands_at_end(const Object& object) {
  const std::string& name = object.name();
  if (name == "end home" || name == "end store" || name == "end replay") return true;
  const SpriteRenderer* sprite = object.try_get<SpriteRenderer>();
  if (sprite == nullptr || !sprite->running() || !sprite->picture()) return false;
  const std::string& picture = sprite->picture().name();
  return picture == "kit/next" || picture == "kit/replay" || picture == "roleplay/signs/done";
}

// Whether `a` lies somewhere below `b`.
bool below(const Object& a, const Object& b) {
  for (Object up = a.parent(); up; up = up.parent()) {
    if (up == b) return true;
  }
  return false;
}

bool related(const Object& a, const Object& b) { return below(a, b) || below(b, a); }

// The backdrop, the room and the effects may lie under or over what lands, and so may a cloth
// laid over the whole table from edge to edge, which is the table's top as much as the backdrop is.
bool is_scenery(const Object& object, Rect drawn) {
  if (object.name() == "bg") return true;
  const bool spans_width = drawn.width() >= kView.width() - kGrace;
  if (spans_width && drawn.height() >= kView.height() - kGrace) return true;
  for (const Component* component : object.components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component);
    if (drawable == nullptr || !drawable->running()) continue;
    if (dynamic_cast<const Particles*>(drawable) != nullptr) return true;
    if (drawable->order <= order::kBackdrop || drawable->order >= order::kHint) return true;
    if (spans_width && drawable->order <= order::kTable) return true;
  }
  return false;
}

// Leaves out whatever lies below another of them.
std::vector<Object> outermost(const std::vector<Object>& objects) {
  std::vector<Object> tops;
  for (const Object& object : objects) {
    const auto holds_it = [&](const Object& other) { return below(object, other); };
    if (std::ranges::none_of(objects, holds_it)) tops.push_back(object);
  }
  return tops;
}

int highest_order(const Object& object) {
  int highest = std::numeric_limits<int>::min();
  for (const Component* component : object.components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component);
    if (drawable != nullptr && drawable->running()) highest = std::max(highest, drawable->order);
  }
  return highest;
}

// A button on a card or panel of its own hides what the card covers: the order of the highest
// holder that is drawn all round the button.
int backing_order(const Object& button, Rect area) {
  int order = std::numeric_limits<int>::min();
  for (Object up = button.parent(); up; up = up.parent()) {
    const std::optional<Rect> drawn = drawn_area(up);
    if (drawn && drawn->intersect(area) == area) order = std::max(order, highest_order(up));
  }
  return order;
}

bool overlaps(Rect a, Rect b) {
  const Rect both = a.intersect(b);
  return both.width() > kGrace && both.height() > kGrace;
}

bool wholly_in_view(Rect area) {
  return area.left >= kView.left - kGrace && area.right <= kView.right + kGrace &&
         area.bottom >= kView.bottom - kGrace && area.top <= kView.top + kGrace;
}

}  // namespace

void LandingWatch::after_frame() {
  if (frame_count() % kFramesBetweenLooks != 0) return;
  if (known_landings().contains(scene_name())) return;
  const std::vector<Object> objects = active_objects();
  const auto key = [](const Object& object) {
    return fmt::format("{}: {}", scene_name(), path_of(object));
  };
  std::map<std::string, Vec2> seen;  // where each thing shows in this look
  for (const Object& object : objects) seen.emplace(key(object), view_position(object));
  const auto passing = [&](const Object& other) {
    const std::string name = key(other);
    const auto before = last_seen_.find(name);
    return before != last_seen_.end() && (before->second - seen.at(name)).length() > kPassing;
  };
  for (const Object& button : objects) {
    if (!lands_at_end(button)) continue;
    const std::optional<Rect> area = drawn_area(button);
    if (!area) continue;
    const std::string name = key(button);
    if (stillness_.frames_still(name, view_position(button)) < kFramesAtRest ||
        !wholly_in_view(*area))
      continue;
    const int backing = backing_order(button, *area);
    std::vector<Object> under;
    for (const Object& other : objects) {
      if (other == button || related(button, other) || highest_order(other) < backing) continue;
      const std::optional<Rect> drawn = drawn_area(other);
      if (drawn && !is_scenery(other, *drawn) && overlaps(*area, *drawn) && !passing(other)) {
        under.push_back(other);
      }
    }
    if (under.empty() || !reported_.insert(name).second) continue;
    std::vector<std::string> what;
    for (const Object& other : outermost(under)) what.push_back(path_of(other));
    ADD_FAILURE() << fmt::format("landed on something: {} over {} at frame {}", name,
                                 fmt::join(what, ", "), frame_count());
  }
  stillness_.end_look();
  last_seen_ = std::move(seen);
}

}  // namespace gloop
