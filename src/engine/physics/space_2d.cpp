/*
 * Runs the 2D physics step. It brings rigs, jellies and fixtures in line with the game's objects,
 * advances the Box2D world, writes the results back, and then looks for trigger overlaps with a
 * geometry test of its own. Both kinds of contact are gathered along the way and reported only at
 * the end of step(), when the bodies are in their new places.
 */
#include "engine/physics/space_2d.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace gloop {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The springs of a soft body need shorter steps than rigid bodies do.
constexpr int kSoftSubsteps = 4;

bool nearly_equal(const Figure& a, const Figure& b) {
  // Figures are worked out anew for each step, so rounding may shift them slightly. Without this
  // slack that alone would rebuild the fixtures.
  constexpr float kTolerance = 0.002f;
  return std::abs(a.radius - b.radius) < kTolerance &&
         std::ranges::equal(a.points, b.points,
                            [](Vec2 p, Vec2 q) { return (p - q).length() < kTolerance; });
}

}  // namespace

Space2D& Space2D::get() { return run_state<Space2D>(); }

Space2D::Space2D() : world_({0, -kGravity}) {
  // What a body rests on may be moved or switched off at any time.
  world_.SetAllowSleeping(false);
}

void Space2D::add(Collider2D& collider) {
  parts_.push_back({&collider, std::make_shared<Presence>(collider.object())});
}

void Space2D::remove(const Collider2D& collider) {
  const auto part = std::ranges::find(parts_, &collider, &Part::collider);
  if (part == parts_.end()) return;
  if (part->rig) part->rig->detach(part->fixtures);
  // Contacts may still share the presence after the part is gone, so it is marked as absent.
  part->presence->present = false;
  parts_.erase(part);
}

void Space2D::add(Body2D& body) {
  rigs_.push_back(std::make_shared<Rig>(world_, body.object(), &body));
}

void Space2D::remove(const Body2D& body) { retire(rigs_, &Rig::body, body); }

Jelly& Space2D::add(SoftBody& body) { return jellies_.emplace_back(world_, body); }

void Space2D::remove(const Jelly& jelly) {
  jellies_.remove_if([&](const Jelly& each) { return &each == &jelly; });
}

void Space2D::step() {
  std::vector<Contact> overlaps, hits;
  if (!rigs_.empty() || !jellies_.empty()) {
    move_bodies(hits);
    overlaps = find_overlaps();
  }
  // With no bodies the lists are empty but still reported, so that contacts from earlier steps
  // don't linger.
  triggers_.report(std::move(overlaps));
  collisions_.report(std::move(hits));
}

// Makes the collider's fixtures match its present shape and body.
void Space2D::fit(Part& part) {
  std::shared_ptr<Rig> rig;
  part.mover = nullptr;
  // The walk starts at the collider's own object and stops at the first node with a body. A jelly
  // becomes the mover but leaves `rig` null, so a solid collider below one gets no fixtures.
  for (const Node* node = part.presence->node; node && !part.mover; node = node->parent) {
    for (const Jelly& jelly : jellies_) {
      if (jelly.presence->node == node) part.mover = jelly.presence.get();
    }
    for (const auto& each : rigs_) {
      if (each->node == node) part.mover = (rig = each).get();
    }
  }

  const Object& object = part.presence->object;
  if (part.collider->trigger || object.on_canvas()) {
    rig = nullptr;
  } else if (part.mover == nullptr) {
    // A rig without a body is the static one made here earlier. Reusing it matters: a new rig
    // would fail the comparison below and rebuild the fixtures every step.
    const bool has_own = part.rig && part.rig->body == nullptr;
    rig = has_own ? part.rig : std::make_shared<Rig>(world_, object, nullptr);
    rig->read();
  }

  // Collisions are told to a dynamic body as a whole, but otherwise to the single collider.
  part.party = rig && rig->dynamic() ? rig : part.presence;
  Figure figure = rig ? rig->local(part.collider->figure()) : Figure{};
  if (rig == part.rig && nearly_equal(figure, part.fitted)) return;
  // The old fixtures belong to the old rig, so they must be detached before it is replaced.
  if (part.rig) part.rig->detach(std::exchange(part.fixtures, {}));
  part.rig = rig;
  part.fitted = std::move(figure);
  if (rig) part.fixtures = rig->attach(part.fitted, part.party);
}

void Space2D::move_bodies(std::vector<Contact>& hits) {
  // Rigs are read before fit(), which expresses each collider's figure as its rig sees it.
  for (const auto& rig : rigs_) rig->read();
  for (Jelly& jelly : jellies_) jelly.begin_step();
  for (Part& part : parts_) fit(part);

  const int substeps = jellies_.empty() ? 1 : kSoftSubsteps;
  const float time = kPhysicsStep / static_cast<float>(substeps);
  for (int i = 0; i < substeps; ++i) {
    for (Jelly& jelly : jellies_) jelly.pull(time);
    world_.Step(time, kVelocityIterations, kPositionIterations);
    for (Jelly& jelly : jellies_) jelly.feel();
    // Collected after each substep, so that a touch which is over before the last one still
    // counts.
    collect_hits(hits);
  }

  for (const auto& rig : rigs_) rig->write();
  for (Jelly& jelly : jellies_) jelly.end_step();
  for (Jelly& jelly : jellies_) {
    for (const Jelly& other : jellies_) {
      if (&other != &jelly) jelly.keep_out_of(other);
    }
  }
}

void Space2D::collect_hits(std::vector<Contact>& hits) {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Contact hit(party_of(*contact->GetFixtureA()), party_of(*contact->GetFixtureB()),
                from_box2d(manifold.points[0]));
    // A pair of objects is listed once a step, with the point found first, however many fixtures
    // or substeps repeat it.
    if (std::ranges::count(hits, hit.objects(), &Contact::objects) == 0) hits.push_back(hit);
  }
}

std::vector<Contact> Space2D::find_overlaps() const {
  struct Area {
    std::shared_ptr<Presence> presence;
    const Presence* mover;
    bool trigger;
    Figure figure;
  };
  std::vector<Area> areas;
  for (const Part& part : parts_) {
    if (part.presence->object.on_canvas()) continue;
    areas.push_back({part.presence, part.mover, part.collider->trigger, part.collider->figure()});
  }
  for (const Jelly& jelly : jellies_) {
    areas.push_back({jelly.presence, jelly.presence.get(), false, jelly.figure()});
  }

  std::vector<Contact> overlaps;
  for (auto a = areas.begin(); a != areas.end(); ++a) {
    // `b` stops short of `a`, so each pair comes up once: for three areas, 1-0, 2-0 and 2-1.
    for (auto b = areas.begin(); b != a; ++b) {
      // Areas without a body share the null mover, so a trigger and a collider that both lack one
      // are skipped too.
      if ((a->trigger || b->trigger) && a->mover != b->mover && overlap(a->figure, b->figure)) {
        overlaps.emplace_back(a->presence, b->presence);
      }
    }
  }
  return overlaps;
}

}  // namespace gloop
