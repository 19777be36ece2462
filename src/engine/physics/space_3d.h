#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/volume.h"

namespace gloop {

class Dynamics3D;

// A running Body.
struct Mover : Presence {
  explicit Mover(Body& component) : Presence(component.object()), body(&component) {}
  Body* body;
};

// A running Collider, and what was last derived from it.
struct Solid : Presence {
  explicit Solid(Collider& component) : Presence(component.object()), collider(&component) {}

  Collider* collider;
  Form (*read_form)(const Collider&) = nullptr;
  Form form;
  std::uint64_t version = 0;  // of the node's placement
  Volume volume;
  const Mover* mover = nullptr;  // the nearest Body at or above its object
  bool trigger = false;
  bool on_canvas = false;
  bool stale = true;     // must be derived anew, whether it has moved or not
  bool untested = true;  // has changed since its overlaps were last looked for
};

// The 3D colliders and bodies of the run. Their fields may be written at any time, so it compares
// them with what it saw last, and works only on those that have changed.
class Space3D {
 public:
  static Space3D& get();
  Space3D();
  ~Space3D();

  void add(Collider& collider);
  void remove(const Collider& collider);
  void add(Body& body);
  void remove(const Body& body);

  // Brought up to date by this call.
  const std::vector<std::shared_ptr<Solid>>& solids();

  // One physics step: moves the free bodies and reports contacts.
  void step();

 private:
  void refresh(Solid& solid) const;
  const Mover* mover_of(const Node* node) const;
  void move_bodies();
  void find_overlaps();

  std::vector<std::shared_ptr<Solid>> solids_;
  std::vector<std::shared_ptr<Mover>> movers_;
  std::unordered_map<const Node*, const Mover*> mover_on_;
  bool movers_changed_ = false;
  std::unique_ptr<Dynamics3D> dynamics_;  // only while some body is free
  std::vector<Contact> overlaps_, hits_;
  ContactReporter triggers_{ContactReporter::Kind::Trigger};
  ContactReporter collisions_{ContactReporter::Kind::Collision};
};

}  // namespace gloop
