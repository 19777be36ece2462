/*
 * Keeps a Solid for each supported 3D collider and derives it anew only when something about it
 * has changed. solids() refreshes them all, and refresh() marks the changed ones as untested;
 * find_overlaps() then tests just those and keeps the known overlaps between the others. step()
 * moves the bodies first, so overlaps are found at their new places, and then reports both kinds
 * of contact.
 */
#include "engine/physics/space_3d.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/dynamics_3d.h"

namespace gloop {
namespace {

Form box_form(const Collider& collider) {
  const Vec3 size = static_cast<const BoxCollider&>(collider).size;
  // A size written as {x, y} gets the usual depth.
  return {false, collider.centre, {size.x, size.y, size.z == 0 ? 1 : size.z}};
}

Form sphere_form(const Collider& collider) {
  const float width = 2 * static_cast<const SphereCollider&>(collider).radius;
  return {true, collider.centre, {width, width, width}};
}

Form capsule_form(const Collider& collider) {
  const auto& capsule = static_cast<const CapsuleCollider&>(collider);
  const float width = 2 * capsule.radius;
  // The height includes the round ends and can't be less than the width: radius 0.5 with height
  // 0.6 gives 1 by 1, a sphere.
  return {true, collider.centre, {width, std::max(width, capsule.height), width}, capsule.axis};
}

// One of the two must have a body, and the colliders of one body do not meet each other.
bool can_trigger(const Solid& a, const Solid& b) {
  return (a.trigger || b.trigger) && a.mover != b.mover && !a.on_canvas && !b.on_canvas;
}

}  // namespace

Space3D& Space3D::get() { return run_state<Space3D>(); }
Space3D::Space3D() = default;
Space3D::~Space3D() = default;

void Space3D::add(Collider& collider) {
  auto solid = std::make_shared<Solid>(collider);
  if (dynamic_cast<BoxCollider*>(&collider)) solid->read_form = box_form;
  if (dynamic_cast<SphereCollider*>(&collider)) solid->read_form = sphere_form;
  if (dynamic_cast<CapsuleCollider*>(&collider)) solid->read_form = capsule_form;
  // Colliders of other types are left out, because refresh() calls `read_form` without a check.
  if (solid->read_form != nullptr) solids_.push_back(std::move(solid));
}

void Space3D::remove(const Collider& collider) { retire(solids_, &Solid::collider, collider); }

void Space3D::add(Body& body) {
  movers_.push_back(std::make_shared<Mover>(body));
  movers_changed_ = true;
}

void Space3D::remove(const Body& body) {
  retire(movers_, &Mover::body, body);
  movers_changed_ = true;
}

const std::vector<std::shared_ptr<Solid>>& Space3D::solids() {
  if (std::exchange(movers_changed_, false)) {
    mover_on_.clear();
    for (const auto& mover : movers_) mover_on_.emplace(mover->node, mover.get());
    // Only solids whose nearest body is now another one become stale; `|=` keeps a mark that was
    // already set.
    for (const auto& solid : solids_) solid->stale |= solid->mover != mover_of(solid->node);
  }
  for (const auto& solid : solids_) refresh(*solid);
  return solids_;
}

void Space3D::refresh(Solid& solid) const {
  const Form form = solid.read_form(*solid.collider);
  const std::uint64_t version = solid.node->placement_version();
  if (!solid.stale && version == solid.version && form == solid.form &&
      solid.trigger == solid.collider->trigger) {
    return;
  }
  solid.form = form;
  solid.version = version;
  solid.trigger = solid.collider->trigger;
  solid.mover = mover_of(solid.node);
  solid.on_canvas = solid.object.on_canvas();
  solid.volume.place(form, solid.node->placement());
  solid.stale = false;
  // The mark stays until find_overlaps() clears it, so a change first noticed by some other caller
  // of solids() is still tested.
  solid.untested = true;
}

const Mover* Space3D::mover_of(const Node* node) const {
  for (; node != nullptr; node = node->parent) {
    if (const auto found = mover_on_.find(node); found != mover_on_.end()) return found->second;
  }
  return nullptr;
}

void Space3D::step() {
  move_bodies();
  if (movers_.empty()) {
    // An overlap needs two different movers, so without bodies there is none. Solids that gain a
    // body later become stale and are tested then.
    overlaps_.clear();
  } else {
    find_overlaps();
  }
  triggers_.report(overlaps_);
  collisions_.report(std::exchange(hits_, {}));
}

void Space3D::move_bodies() {
  // This also holds for an empty list, so the dynamics are dropped when the last body leaves.
  if (std::ranges::all_of(movers_, [](const auto& mover) { return mover->body->kinematic; })) {
    dynamics_.reset();
    return;
  }
  if (!dynamics_) dynamics_ = std::make_unique<Dynamics3D>();
  hits_ = dynamics_->step(movers_, solids());
}

void Space3D::find_overlaps() {
  // Called again because move_bodies() may have moved objects since the last refresh.
  solids();
  const auto in_doubt = [](const Presence& party) {
    return !party.present || static_cast<const Solid&>(party).untested;
  };
  std::erase_if(overlaps_, [&](const Contact& overlap) {
    return in_doubt(*overlap.first) || in_doubt(*overlap.second);
  });
  for (const auto& solid : solids_) {
    if (!solid->untested) continue;
    // A pair of changed solids is tested when the turn of the later one comes.
    for (const auto& other : solids_) {
      if (!other->untested && can_trigger(*solid, *other) &&
          solid->volume.overlaps(other->volume)) {
        overlaps_.emplace_back(solid, other);
      }
    }
    solid->untested = false;
  }
}

}  // namespace gloop
