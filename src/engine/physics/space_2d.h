#pragma once

// For the sources of this folder only.

#include <list>
#include <memory>
#include <vector>

#include "engine/physics/jelly.h"
#include "engine/physics/rig.h"

namespace gloop {

// The 2D colliders, bodies and soft bodies of the run. Box2D moves what is solid. Triggers are kept
// out of its world, where a sensor would notice only dynamic bodies.
class Space2D {
 public:
  static Space2D& get();
  Space2D();

  void add(Collider2D& collider);
  void remove(const Collider2D& collider);
  void add(Body2D& body);
  void remove(const Body2D& body);
  Jelly& add(SoftBody& body);
  void remove(const Jelly& jelly);

  // One physics step: moves the bodies and reports contacts.
  void step();

 private:
  // A running collider.
  struct Part {
    Collider2D* collider;
    std::shared_ptr<Presence> presence;
    const Presence* mover = nullptr;  // the nearest body, rigid or soft, at or above its object
    std::shared_ptr<Rig> rig;         // what carries its fixtures
    std::shared_ptr<Presence> party;  // who is told of their collisions
    Figure fitted;                    // their shape, as the rig sees it
    std::vector<b2Fixture*> fixtures;
  };

  void fit(Part& part);
  void move_bodies(std::vector<Contact>& hits);
  void collect_hits(std::vector<Contact>& hits);
  std::vector<Contact> find_overlaps() const;

  b2World world_;
  std::vector<std::shared_ptr<Rig>> rigs_;
  std::list<Jelly> jellies_;
  std::list<Part> parts_;
  ContactReporter triggers_{ContactReporter::Kind::Trigger};
  ContactReporter collisions_{ContactReporter::Kind::Collision};
};

}  // namespace gloop
