/*
 * Turns the current World into plain batches in two passes. Survey's constructor walks the node
 * tree, collecting drawables with their clip and effects as well as the masks, and sorts the
 * drawables. Its write() then sends them through a Batcher in that order. The walk must be
 * complete before the writing starts, because a mask found late in the tree can act on a drawable
 * found early.
 */
#include "engine/draw/draw_list.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/draw/batcher.h"
#include "engine/draw/camera.h"
#include "engine/draw/clip_area.h"
#include "engine/draw/effects.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/mesh/mesh_renderer.h"

namespace gloop {
namespace {

// What a component means to the picture.
enum class Role { None, Drawable, Label, Mesh, Mask, Clip, Wobble, Shine, Fire };

// Label and MeshRenderer are tested before Drawable because they are drawables too, and would
// otherwise be taken for plain ones.
Role find_role(const Component* component) {
  if (dynamic_cast<const Label*>(component)) return Role::Label;
  if (dynamic_cast<const MeshRenderer*>(component)) return Role::Mesh;
  if (dynamic_cast<const Drawable*>(component)) return Role::Drawable;
  if (dynamic_cast<const SpriteMask*>(component)) return Role::Mask;
  if (dynamic_cast<const ClipArea*>(component)) return Role::Clip;
  if (dynamic_cast<const Wobble*>(component)) return Role::Wobble;
  if (dynamic_cast<const Shine*>(component)) return Role::Shine;
  if (dynamic_cast<const Fire*>(component)) return Role::Fire;
  return Role::None;
}

// Casting is too slow to do for every component in every frame, so it is done once for each class.
Role role_of(const Component& component) {
  // Keyed by the dynamic class, so the role may depend on nothing but the class, never on the
  // state of one component.
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, is_new] = roles.try_emplace(&typeid(component));
  if (is_new) entry->second = find_role(&component);
  return entry->second;
}

// The running drawables and masks of the scene, and how they are turned into a DrawList.
class Survey {
 public:
  explicit Survey(const Projection& world) : world_(world) {
    for (Node* root : World::current().hierarchy.roots()) visit(*root, false, kView);
    const auto drawn_earlier = [](const Item& a, const Item& b) {
      // World items come before canvas items, then lower orders before higher. Depth is swapped
      // between the sides so that the farther one is drawn first: at equal order, depth 12 comes
      // before depth 10.
      return std::tie(a.on_canvas, a.order, b.depth) < std::tie(b.on_canvas, b.order, a.depth);
    };
    if (!std::ranges::is_sorted(items_, drawn_earlier)) {
      // Stable, so full ties keep hierarchy order, with a parent beneath its children.
      std::ranges::stable_sort(items_, drawn_earlier);
    }
  }

  void write(DrawList& list) {
    Batcher batcher(list);
    for (const Item& item : items_) {
      const Drawable& drawable = *item.drawable;
      Material material{.shine = item.effects.shine, .fire = item.effects.fire, .clip = item.clip};
      if (item.role == Role::Mesh) {
        material.lit = true;
        material.gloss = static_cast<const MeshRenderer&>(drawable).material.gloss;
      }
      if (drawable.masking != Masking::Everywhere) {
        // Without a mask at this order, an InsideMasks drawable has nowhere to show and is
        // skipped. Any other keeps the default masking, so it can share a batch with unmasked
        // ones.
        material.mask_layer = mask_layer_for(item.order, list);
        if (material.mask_layer >= 0) {
          material.masking = drawable.masking;
        } else if (drawable.masking == Masking::InsideMasks) {
          continue;
        }
      }
      // The batcher only appends, so all from here on belongs to this drawable, and the effects
      // touch no other's vertices.
      const std::size_t first_vertex = list.vertices.size();
      batcher.begin(material, projection(item.on_canvas), item.effects.bends(),
                    item.role == Role::Label);
      // A drawable that throws keeps the triangles it had already handed over, and the rest of the
      // picture is still drawn.
      World::current().guard(&drawable, [&] { drawable.draw(batcher); });
      item.effects.apply(std::span(list.vertices).subspan(first_vertex), list.time);
    }
  }

 private:
  struct Item {
    const Drawable* drawable;
    bool on_canvas;
    Role role;
    int order;
    float depth;
    Rect clip;
    Effects effects;
  };
  struct Mask {
    MaskStamp stamp;
    int first_order, last_order;

    bool operator==(const Mask&) const = default;
  };

  // Returns a member by reference because Batcher::begin() keeps the address until the next
  // drawable.
  const Projection& projection(bool on_canvas) const { return on_canvas ? canvas_ : world_; }

  void visit(Node& node, bool on_canvas, Rect clip) {
    // Ends the walk for the whole subtree, so masks below an inactive or fully clipped node do not
    // act either.
    if (!node.active || clip.empty()) return;
    on_canvas = on_canvas || node.is_canvas;
    const Projection& project = projection(on_canvas);
    const std::size_t first_item = items_.size();
    Rect inner_clip = clip;
    Effects effects;

    for (const std::shared_ptr<Component>& component : node.components) {
      if (!component->running()) continue;
      switch (const Role role = role_of(*component)) {
        case Role::Drawable:
        case Role::Mesh:
        case Role::Label: {
          const auto& drawable = static_cast<const Drawable&>(*component);
          const float depth = project.depth(node.placement().origin);
          // The item gets the clip from above, not inner_clip, so a ClipArea cuts its node's
          // children but not the drawables beside it. A NaN depth becomes 0, since NaN would break
          // the ordering that the sort relies on.
          items_.push_back(
              {&drawable, on_canvas, role, drawable.order, std::isnan(depth) ? 0 : depth, clip});
          break;
        }
        case Role::Mask:
          add_mask(static_cast<const SpriteMask&>(*component), node, project);
          break;
        case Role::Clip:
          // Several areas on one node narrow each other, and the result never reaches beyond the
          // inherited clip.
          inner_clip = inner_clip.intersect(
              in_view(corners(static_cast<const ClipArea&>(*component).area, node, project)));
          break;
        case Role::Wobble:
          effects.wobble = static_cast<const Wobble&>(*component).strength;
          break;
        case Role::Shine:
          effects.shine = true;
          break;
        case Role::Fire:
          effects.fire = true;
          break;
        case Role::None:
          break;
      }
    }
    effects.seed = static_cast<float>(node.serial % 64);
    // Done after the loop because an effect may come later in the component list than the drawable
    // it changes. No child has been visited yet, so the items from first_item on are this node's
    // own, and effects are not inherited.
    for (Item& item : std::span(items_).subspan(first_item)) item.effects = effects;
    for (Node* child : node.children) visit(*child, on_canvas, inner_clip);
  }

  // The order is that of MaskStamp::corners: top left, top right, bottom left, bottom right.
  static std::array<ClipPoint, 4> corners(Rect local, Node& node, const Projection& project) {
    const auto corner = [&](float x, float y) { return project(node.placement().point({x, y})); };
    return {corner(local.left, local.top), corner(local.right, local.top),
            corner(local.left, local.bottom), corner(local.right, local.bottom)};
  }

  static Rect in_view(const std::array<ClipPoint, 4>& corners) {
    Rect bounds = Rect::around(corners[0].in_view(), {});
    for (const ClipPoint& corner : corners) {
      // A corner at or behind the camera has no usable place in the view, so the bounds widen to
      // the whole view rather than cut off too much.
      if (corner.w <= 0) return kView;
      bounds = bounds.including(corner.in_view());
    }
    return bounds;
  }

  void add_mask(const SpriteMask& source, Node& node, const Projection& project) {
    if (!source.picture) return;
    const auto outline = corners(source.picture.bounds(), node, project);
    const Mask mask{{source.picture, source.cutoff, outline, in_view(outline)},
                    source.first_order,
                    source.last_order};
    // A finger that paints with masks leaves the same one over and over while it rests.
    if (!masks_.empty() && masks_.back() == mask) return;
    if (mask.stamp.bounds.intersect(kView).empty()) return;
    masks_.push_back(mask);
    // A mask for orders 2 to 5 adds the edges 2 and 6. The sum is made in 64 bits, as last_order
    // may be the largest int.
    mask_edges_.insert({mask.first_order, std::int64_t{mask.last_order} + 1});
  }

  // The index of the layer of the masks that act on `order`, or -1 if none does.
  int mask_layer_for(int order, DrawList& list) {
    // Steps back to the last edge at or below the order. With masks for 2 to 5 and 4 to 8 the
    // edges are 2, 4, 6 and 9: orders 4 and 5 share edge 4 and both masks, order 7 falls to edge 6
    // and the second mask alone, and order 1 lies before all edges.
    const auto next_edge = mask_edges_.upper_bound(order);
    if (next_edge == mask_edges_.begin()) return -1;
    const auto [entry, is_new] = layer_from_edge_.try_emplace(*std::prev(next_edge), -1);
    if (!is_new) return entry->second;

    MaskLayer layer;
    for (const Mask& mask : masks_) {
      if (mask.first_order <= order && order <= mask.last_order) layer.push_back(mask.stamp);
    }
    // The entry keeps its initial -1, so a gap between masks, or the stretch after the last one,
    // is worked out only once.
    if (layer.empty()) return -1;
    // Equal layers share one index. Materials are compared by that index, so drawables under the
    // same masks can still join in one batch.
    const auto same = std::ranges::find(list.mask_layers, layer);
    // Taken before the push_back, which may invalidate the iterator. If nothing matched, this is
    // the old size, which is where the new layer lands.
    entry->second = static_cast<int>(same - list.mask_layers.begin());
    if (same == list.mask_layers.end()) list.mask_layers.push_back(std::move(layer));
    return entry->second;
  }

  Projection world_;
  Projection canvas_;
  std::vector<Item> items_;
  std::vector<Mask> masks_;
  // The orders at which some mask begins or ceases to act: from one to the next, the same ones do.
  std::set<std::int64_t> mask_edges_;
  // Holds only while masks_ stays unchanged, which is so once the constructor is done.
  std::map<std::int64_t, int> layer_from_edge_;
};

}  // namespace

void DrawList::rebuild() {
  // Effects start over now and then, before a float grows too coarse for them.
  constexpr double kEffectPeriod = 3600;

  const Camera* eye = try_camera();
  background = eye != nullptr ? eye->background : kWhite;
  // The remainder is taken in double and narrowed afterwards: a game time of 3725 s gives 125.
  time = static_cast<float>(std::fmod(game_time(), kEffectPeriod));
  vertices.clear();
  indices.clear();
  batches.clear();
  mask_layers.clear();
  // The Survey lives for this statement only, so its pointers to drawables are not kept from one
  // picture to the next.
  Survey(eye != nullptr ? Projection(*eye) : Projection()).write(*this);
}

}  // namespace gloop
