#pragma once

// The bridge to Box2D, for the sources of this folder only.

#include <box2d/box2d.h>

#include "engine/physics/contacts.h"
#include "engine/physics/physics_2d.h"

namespace gloop {

inline b2Vec2 to_box2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 from_box2d(b2Vec2 v) { return {v.x, v.y}; }

// `party` is told of the fixture's collisions, and must outlive it.
void set_party(b2FixtureDef& fixture, const std::shared_ptr<Presence>& party);
const std::shared_ptr<Presence>& party_of(b2Fixture& fixture);

bool overlap(const Figure& a, const Figure& b);

// The Box2D body of a Body2D, or the static one of a collider that has none.
class Rig : public Presence {
 public:
  Rig(b2World& world, const Object& owner, Body2D* component);
  Rig(const Rig&) = delete;
  ~Rig();

  Body2D* const body;

  bool dynamic() const { return body != nullptr && body->kind == Body2D::Kind::Dynamic; }

  // Before a step: takes over what the game has written to the object and the component.
  void read();
  // After it: hands the result back.
  void write();

  // The figure as the body sees it.
  Figure local(Figure figure) const;
  std::vector<b2Fixture*> attach(const Figure& local, const std::shared_ptr<Presence>& party);
  void detach(const std::vector<b2Fixture*>& fixtures);

 private:
  void weigh();

  b2Body* native_;
  Vec2 position_;  // the object's, when it was last read or written
  float angle_ = 0;
};

}  // namespace gloop
