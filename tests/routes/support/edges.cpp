#include "routes/support/edges.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "drive/survey.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/physics/picking.h"
#include "engine/physics/touch_area.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenLooks = 15;
constexpr int kFramesAtRest = 60;
constexpr float kGrace = 0.05f;

// Scenes in which something is known to rest cut by an edge, and why; each is someone's to mend.
const std::map<std::string, std::string>& known_cuts() {
  static const std::map<std::string, std::string> scenes{};
  return scenes;
}

using Area = std::optional<Rect>;

Area join(Area a, Area b) {
  if (!a || !b) return a ? a : b;
  return a->including({b->left, b->bottom}).including({b->right, b->top});
}

// Where a picture on the object shows. The corners of a picture are seldom drawn, and once it is
// turned they would stand farthest out, so it is judged by the ellipse that its rectangle holds:
// unturned, that reaches exactly as far as the rectangle.
Rect picture_bounds(const Object& object, Rect local) {
  constexpr int kPoints = 32;  // a multiple of 4, so that the ends of both axes are among them
  const Vec2 middle = local.centre();
  std::optional<Rect> area;
  for (int i = 0; i < kPoints; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
    const Vec2 point{middle.x + std::cos(angle) * local.width() / 2,
                     middle.y + std::sin(angle) * local.height() / 2};
    area = join(area, Rect::around(view_bounds(object, Rect::around(point, {})).centre(), {}));
  }
  return *area;
}

}  // namespace

// What the object and all below it draw, kept apart by whether it shows only inside masks.
struct EdgeWatch::Pictures {
  std::optional<Rect> plain, masked, masks;
};

// Below the object, only what has stood still as long as the object must counts: a sprinkle on its
// way down onto a slime is not resting there yet.
void EdgeWatch::gather(const Object& object, const std::string& name, Pictures& pictures) {
  for (const Component* component : object.components()) {
    if (const auto* mask = dynamic_cast<const SpriteMask*>(component);
        mask != nullptr && mask->running()) {
      pictures.masks = join(pictures.masks, picture_bounds(object, mask->picture.bounds()));
    }
    const auto* drawable = dynamic_cast<const Drawable*>(component);
    if (drawable == nullptr || !drawable->running()) continue;
    if (const Area local = drawable->visible_area()) {
      Area& kind = drawable->masking == Masking::InsideMasks ? pictures.masked : pictures.plain;
      kind = join(kind, picture_bounds(object, *local));
    }
  }
  const std::vector<Object> children = object.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Object& child = children[i];
    if (!child.active()) continue;
    const std::string below = fmt::format("{}/{}", name, i);
    if (stillness_.frames_still(below, view_position(child)) >= kFramesAtRest) {
      gather(child, below, pictures);
    }
  }
}

namespace {

// The rectangle in which presses would reach the object, its colliders and widgets, as far as it
// goes past the edges.
Area whole_press_area(const Object& object) {
  Area area = touch_area(object);
  for (const Component* component : object.components()) {
    const auto* widget = dynamic_cast<const Widget*>(component);
    if (widget != nullptr && widget->running()) area = join(area, widget->touch_area());
  }
  return area;
}

// The edges that the area goes past.
int edges_crossed(Rect area) {
  return int{area.left < kView.left - kGrace} + int{area.right > kView.right + kGrace} +
         int{area.bottom < kView.bottom - kGrace} + int{area.top > kView.top + kGrace};
}

// Presses are found only in view, so an area that goes on past an edge ends at it.
bool clear_of_edges(Rect area) {
  return area.left > kView.left + kGrace && area.right < kView.right - kGrace &&
         area.bottom > kView.bottom + kGrace && area.top < kView.top - kGrace;
}

// How far the area goes past the edge that it goes farthest past.
float overhang(Rect area) {
  return std::max({kView.left - area.left, area.right - kView.right, kView.bottom - area.bottom,
                   area.top - kView.top});
}

// An arm, a sleeve or a lamp's cord is drawn to run on well past the edge it comes in from, and
// takes no presses there: a picture that goes past one edge only, and by kReach at least, of an
// object whose presses all land clear of the edges, is attached beyond that edge rather than cut
// by it.
bool reaches_in(const Object& object, Rect picture) {
  constexpr float kReach = 0.3f;
  if (edges_crossed(picture) != 1 || overhang(picture) < kReach) return false;
  const Area pressed = whole_press_area(object);
  return pressed && clear_of_edges(*pressed);
}

bool cut_by_edge(const Object& object, Rect area) {
  const Rect shown = area.intersect(kView);
  if (shown.empty()) return false;
  return edges_crossed(area) > 0 && !reaches_in(object, area);
}

}  // namespace

// The picture of the object and all below it, where it would show if the view had no edges. What
// shows only inside the object's own masks shows no farther than they reach.
std::optional<Rect> EdgeWatch::whole_picture(const Object& object, const std::string& name) {
  Pictures pictures;
  gather(object, name, pictures);
  if (pictures.masked && pictures.masks) {
    const Rect inside = pictures.masked->intersect(*pictures.masks);
    pictures.masked = inside.empty() ? Area{} : Area{inside};
  }
  return join(pictures.plain, pictures.masked);
}

void EdgeWatch::after_frame() {
  if (frame_count() % kFramesBetweenLooks != 0) return;
  if (known_cuts().contains(scene_name())) return;
  for (const Object& object : active_objects()) {
    if (!press_point(object)) continue;
    // A list's window and its items are cut as it scrolls, which is the list's business.
    if (object.has<ScrollView>() || unclipped_view(object) != kView) continue;
    const std::string name = fmt::format("{}: {}", scene_name(), path_of(object));
    const Area area = whole_picture(object, name);
    if (!area) continue;
    if (stillness_.frames_still(name, view_position(object)) < kFramesAtRest ||
        !cut_by_edge(object, *area))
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
