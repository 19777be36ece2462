/*
 * Finds what lies under a point of the view. A Sight casts two rays through it, one for canvas
 * objects and one from the camera for the rest, gathers the hits that no ClipArea hides, and then
 * picks one by depth and rank. The find calls must come before meets() or best(), as these look
 * only at what has been gathered. Presses and is_under() take in flat shapes, while raycast()
 * keeps to solids.
 */
#include "engine/physics/picking.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/clip_area.h"
#include "engine/draw/drawable.h"
#include "engine/physics/flat_shape.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/space_3d.h"

namespace gloop {
namespace {

constexpr float kEqualDepth = 0.01f;
// The canvas ray starts here and runs towards greater z, so flat shapes on the canvas with a lower
// z are not met.
constexpr float kCanvasEyeZ = -100;
// A flat shape ranks with the front of the usual box, which is 1 deep.
constexpr float kFlatHalfDepth = 0.5f;

struct Candidate {
  RayHit hit;
  bool on_canvas = false;
};

// The volume is tried first, which spares a mesh the walk through its triangles when the ray
// misses its box.
std::optional<RayHit> hit_on(const Solid& solid, const Ray& ray) {
  const std::optional<float> distance = solid.volume.hit(ray);
  if (!distance) return std::nullopt;
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(solid.collider)) return mesh->hit(ray);
  const Vec3 point = ray.origin + ray.direction * *distance;
  return RayHit{solid.object, point, *distance, solid.volume.normal_at(point)};
}

// The rays through one point of the view.
class Sight {
 public:
  explicit Sight(Vec2 view) : canvas_{{view.x, view.y, kCanvasEyeZ}, {0, 0, 1}} {
    // Without a camera `world_` stays empty, and only canvas objects can be found.
    if (const Camera* eye = try_camera()) world_ = eye->ray(view);
  }

  Sight& find_solids() {
    for (const auto& solid : Space3D::get().solids()) {
      const Ray* ray = ray_for(solid->on_canvas);
      if (const auto hit = ray ? hit_on(*solid, *ray) : std::nullopt) {
        note({*hit, solid->on_canvas});
      }
    }
    return *this;
  }

  Sight& find_flat_shapes() {
    Roster<FlatShape>::get().for_each([&](const FlatShape& shape) {
      const bool on_canvas = shape.owner().on_canvas();
      const Ray* ray = ray_for(on_canvas);
      if (ray == nullptr || ray->direction.z == 0) return;
      // Where the ray crosses the plane of the object's z. A canvas object at z 0 is 100 away and
      // is noted at 99.5, level with the front of a box 1 deep at the same z.
      const float distance = (shape.owner().position().z - ray->origin.z) / ray->direction.z;
      const Vec3 point = ray->origin + ray->direction * distance;
      // Tested before the half depth is taken off, so a shape just in front of the eye still
      // counts though its noted distance is negative.
      if (distance < 0 || !shape.contains(point.xy())) return;
      note({{shape.owner(), point, distance - kFlatHalfDepth}, on_canvas});
    });
    return *this;
  }

  bool meets(const Object& object) const {
    return std::ranges::any_of(found_, [&](const Candidate& c) { return c.hit.object == object; });
  }

  // Of the nearest hits, the one whose object has the highest `rank`.
  template <class Rank>
  std::optional<RayHit> best(const Rank& rank) {
    if (found_.empty()) return std::nullopt;
    // False sorts before true, so any canvas hit beats all world hits, however near. This is a
    // copy because the erasing below moves the elements.
    const Candidate nearest = std::ranges::min(
        found_, {}, [](const Candidate& c) { return std::pair(!c.on_canvas, c.hit.distance); });
    // With hits at 10, 10.006 and 10.02, the first two stay and rank decides between them. This
    // empties the list of the others, so meets() would no longer see them.
    std::erase_if(found_, [&](const Candidate& c) {
      return c.on_canvas != nearest.on_canvas ||
             c.hit.distance > nearest.hit.distance + kEqualDepth;
    });
    return std::ranges::max(found_, {}, [&](const Candidate& c) { return rank(c.hit.object); }).hit;
  }

 private:
  void note(const Candidate& candidate) {
    const Vec2 view = canvas_.origin.xy();
    // A small rectangle round the point is cut by each clip above the object; if the point is no
    // longer in it, the hit is hidden.
    if (unclipped_view(candidate.hit.object, Rect::around(view, {1, 1})).contains(view)) {
      found_.push_back(candidate);
    }
  }

  const Ray* ray_for(bool on_canvas) const {
    if (on_canvas) return &canvas_;
    return world_ ? &*world_ : nullptr;
  }

  Ray canvas_;
  std::optional<Ray> world_;
  std::vector<Candidate> found_;
};

// Greater for what is drawn later: the sorting order, then the path of child indices from the root.
std::pair<int, std::vector<std::ptrdiff_t>> drawing_rank(const Object& object) {
  std::vector<std::ptrdiff_t> path;
  for (const Node* node = &object.node(); node != nullptr; node = node->parent) {
    const auto& siblings =
        node->parent ? node->parent->children : World::current().hierarchy.roots();
    // Paths compare from the root down: {2} comes before {2, 0}, so a child ranks above its
    // parent, and a later sibling above an earlier one with all its children.
    path.insert(path.begin(), std::ranges::find(siblings, node) - siblings.begin());
  }
  const Drawable* drawable = object.try_get<Drawable>();
  return {drawable ? drawable->order : 0, std::move(path)};
}

}  // namespace

std::optional<RayHit> raycast(Vec2 view) { return Sight(view).find_solids().best(drawing_rank); }

// An empty Object if nothing is hit.
Object object_under(Vec2 view) { return raycast(view).value_or(RayHit{}).object; }

// True even if something else lies in front of the object.
bool is_under(const Object& object, Vec2 view) {
  return Sight(view).find_solids().find_flat_shapes().meets(object);
}

bool is_pressable(const Object& object) {
  return std::ranges::any_of(object.node().components, [](const auto& component) {
    return component->running() && component->takes_presses();
  });
}

Rect unclipped_view(const Object& object, Rect view) {
  // Starts at the parent: an object's own ClipArea does not cut the object itself.
  for (Object above = object.parent(); above; above = above.parent()) {
    const ClipArea* clip = above.try_get<ClipArea>();
    if (clip != nullptr && clip->running()) view = view.intersect(view_bounds(above, clip->area));
  }
  return view;
}

Object press_target(Vec2 view) {
  // Being pressable outweighs the drawing order, but only among hits of equal depth, since best()
  // drops the farther ones first.
  const auto rank = [](const Object& o) { return std::pair(is_pressable(o), drawing_rank(o)); };
  return Sight(view).find_solids().find_flat_shapes().best(rank).value_or(RayHit{}).object;
}

}  // namespace gloop
