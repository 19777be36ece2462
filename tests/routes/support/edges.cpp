#include "routes/support/edges.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/survey.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/physics/picking.h"
#include "engine/widgets/scroll_view.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenLooks = 15;
constexpr int kFramesAtRest = 60;
constexpr float kGrace = 0.05f;

// Scenes in which something is known to rest cut by an edge, and why; each is someone's to mend.
const std::map<std::string, std::string>& known_cuts() {
  static const std::map<std::string, std::string> scenes{
      {"6.Oreoeat", "the slime to eat reaches past the top edge"},
      {"FrozenMixing", "the kneading hand hangs in from above the top edge"},
      {"GlowAndOcean", "the bulb hangs in from above the top edge"},
      {"PopMould", "the piping bag rests cut by the top edge"},
      {"PopSlime", "the kneading hand hangs in from above the top edge"},
      {"SMScene10Stratch", "the stretching hands' arms reach in from below the bottom edge"},
      {"SuperSlime", "the slime is taller than the view"},
      {"UnicornHorseMaking", "the bowl waits cut by the right edge"},
      {"WatermelonStretch", "the mould rests cut by the top edge"},
  };
  return scenes;
}

// The picture of the object and all below it, where it would show if the view had no edges.
std::optional<Rect> whole_picture(const Object& object) {
  std::optional<Rect> area;
  const auto add = [&](Rect more) {
    area =
        area ? area->including({more.left, more.bottom}).including({more.right, more.top}) : more;
  };
  for (const Component* component : object.components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component);
    if (drawable == nullptr || !drawable->running()) continue;
    if (const std::optional<Rect> local = drawable->visible_area()) {
      add(view_bounds(object, *local));
    }
  }
  for (const Object& child : object.children()) {
    if (!child.active()) continue;
    if (const std::optional<Rect> below = whole_picture(child)) add(*below);
  }
  return area;
}

bool cut_by_edge(Rect area) {
  const Rect shown = area.intersect(kView);
  if (shown.empty()) return false;
  return area.left < kView.left - kGrace || area.right > kView.right + kGrace ||
         area.bottom < kView.bottom - kGrace || area.top > kView.top + kGrace;
}

}  // namespace

void EdgeWatch::after_frame() {
  if (frame_count() % kFramesBetweenLooks != 0) return;
  if (known_cuts().contains(scene_name())) return;
  for (const Object& object : active_objects()) {
    if (!press_point(object)) continue;
    // A list's window and its items are cut as it scrolls, which is the list's business.
    if (object.has<ScrollView>() || unclipped_view(object) != kView) continue;
    const std::optional<Rect> area = whole_picture(object);
    if (!area) continue;
    const std::string name = fmt::format("{}: {}", scene_name(), path_of(object));
    if (stillness_.frames_still(name, view_position(object)) < kFramesAtRest || !cut_by_edge(*area))
      continue;
    if (reported_.insert(name).second) {
      ADD_FAILURE() << fmt::format(
          "cut by the edge at rest: {} at [{:.2f}, {:.2f}, {:.2f}, {:.2f}]", name, area->left,
          area->bottom, area->right, area->top);
    }
  }
  stillness_.end_look();
}

}  // namespace gloop
