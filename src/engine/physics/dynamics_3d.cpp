/*
 * Runs one physics step for free bodies in a Bullet world that lives on between steps.
 * Mirror::step() sorts the colliders into pieces, copies the state of the objects into Bullet,
 * simulates in one or more substeps while collecting contacts, and then writes velocity, position
 * and turn back. Bullet keeps only what the objects do not hold, such as spin and its own contact
 * points. A piece and its rigid body are reused until its set of shapes changes.
 */
#include "engine/physics/dynamics_3d.h"

#include <btBulletDynamicsCommon.h>

#include <list>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"

namespace gloop {
namespace {

// A step is split until no body moves further than its own half width, so none can skip a wall.
constexpr int kMostSubsteps = 16;
// Keeps a very thin body from asking for a great many substeps.
constexpr float kShortestStride = 0.05f;
// Bullet reports points shortly before shapes meet; a gap below this already counts as a touch.
constexpr float kTouchingGap = 0.005f;

// A part of the Bullet world: a free body, or a collider that stands in the way.
struct Piece {
  // The Mover of a free body, or else the Solid itself.
  std::shared_ptr<Presence> owner;
  Body* body = nullptr;
  std::vector<const Solid*> solids;  // gathered anew for each step
  // Bullet holds plain pointers to these, so they are shared here to outlive `compound` and
  // `rigid`, which are declared later and so destroyed first.
  std::vector<std::shared_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
};

btTransform transform_at(Vec3 position) {
  return btTransform(btMatrix3x3::getIdentity(), to_bullet(position));
}

Vec3 gravity_on(const Body& body) { return {0, body.gravity ? -kGravity : 0, 0}; }

// For a body with nothing to collide with.
void fly_freely(const Mover& mover) {
  Body& body = *mover.body;
  // Velocity changes first and the new value moves the object, so even the first step from rest
  // goes down a little.
  body.velocity += gravity_on(body) * kPhysicsStep;
  mover.object.set_position(mover.object.position() + body.velocity * kPhysicsStep);
}

}  // namespace

class Dynamics3D::Mirror {
 public:
  Mirror() {
    // Bullet then refreshes the bounds of active bodies only, which is why put_in_obstacle() does
    // it by hand for an obstacle that moved.
    world_.setForceUpdateAllAabbs(false);
    // Easing a body out of a wall must never add to its speed.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }
  // pieces_ is destroyed before world_, so the rigid bodies must leave the world while it can
  // still be told.
  ~Mirror() {
    for (Piece& piece : pieces_) take_out(piece);
  }

  std::vector<Contact> step(const std::vector<std::shared_ptr<Mover>>& movers,
                            const std::vector<std::shared_ptr<Solid>>& solids) {
    gather(movers, solids);
    int substeps = 0;
    for (Piece& piece : pieces_) {
      // The whole world shares one number of substeps, set by the most demanding body.
      if (piece.body != nullptr) substeps = std::max(substeps, substeps_for(piece));
    }

    std::vector<Contact> contacts;
    if (substeps > 0) {
      for (Piece& piece : pieces_) piece.body ? put_in_body(piece) : put_in_obstacle(piece);
      for (int i = 0; i < substeps; ++i) {
        // With 0 as its limit, Bullet advances by exactly the time given instead of saving it up
        // for fixed steps.
        world_.stepSimulation(kPhysicsStep / static_cast<float>(substeps), 0);
        // Collected after each substep, so a touch that is over before the step ends still counts.
        // The same pair may be listed several times.
        collect(contacts);
      }
    }
    for (const auto& mover : movers) {
      if (mover->body->kinematic) continue;
      const auto found = piece_of_.find(mover.get());
      // A free body has no piece when none of its colliders can collide.
      found == piece_of_.end() ? fly_freely(*mover) : follow(*found->second);
    }
    // Replaced only after all substeps, so collect() compares with the step before, not with the
    // last substep.
    touching_ = contacts;
    return contacts;
  }

 private:
  Piece& piece_for(const std::shared_ptr<Presence>& owner) {
    Piece*& piece = piece_of_[owner.get()];
    if (piece == nullptr) piece = &pieces_.emplace_back(Piece{owner});
    return *piece;
  }

  void gather(const std::vector<std::shared_ptr<Mover>>& movers,
              const std::vector<std::shared_ptr<Solid>>& solids) {
    // The lists are filled afresh, and a piece that gets no solid this time is dropped below.
    for (Piece& piece : pieces_) piece.solids.clear();
    for (const auto& solid : solids) {
      if (solid->trigger || solid->on_canvas || solid->volume.collapsed()) continue;
      // Such a collider is an obstacle with a piece of its own, while the colliders of a free body
      // share one piece.
      if (solid->mover == nullptr || solid->mover->body->kinematic) {
        piece_for(solid).solids.push_back(solid.get());
        continue;
      }
      // The mover has to be in `movers`, since the result of the search is used directly.
      Piece& piece =
          piece_for(*std::ranges::find(movers, solid->mover, &std::shared_ptr<Mover>::get));
      piece.body = solid->mover->body;
      piece.solids.push_back(solid.get());
    }
    pieces_.remove_if([this](Piece& piece) {
      if (!piece.solids.empty()) return false;
      // Must come before the piece is destroyed, as the world still points at its rigid body.
      take_out(piece);
      piece_of_.erase(piece.owner.get());
      return true;
    });
  }

  static int substeps_for(const Piece& piece) {
    const Vec3 half = piece.solids.front()->volume.half_size();
    const float stride = std::max(kShortestStride, std::min({half.x, half.y, half.z}));
    // A stride of 0.1 and a move of 0.25 in the step give 2.5 strides, hence 3 substeps. Comparing
    // before the cast keeps a huge speed from overflowing the int.
    const float strides = piece.body->velocity.length() * kPhysicsStep / stride;
    return strides < kMostSubsteps ? static_cast<int>(strides) + 1 : kMostSubsteps;
  }

  void take_out(Piece& piece) {
    if (piece.rigid) world_.removeRigidBody(piece.rigid.get());
  }

  // Compares which shape objects are used, and how many, not their sizes. A new piece has no
  // shapes yet, so it always counts as changed, and that is how its rigid body first gets made.
  static bool shapes_changed(const Piece& piece) {
    return !std::ranges::equal(
        piece.shapes, piece.solids,
        [](const auto& shape, const Solid* solid) { return shape == solid->volume.shape(); });
  }

  void rebuild(Piece& piece, const btTransform& transform) {
    // Body has no field for spin, so it would be lost with the old rigid body.
    const btVector3 spin = piece.rigid ? piece.rigid->getAngularVelocity() : btVector3(0, 0, 0);
    take_out(piece);
    piece.shapes.clear();
    for (const Solid* solid : piece.solids) piece.shapes.push_back(solid->volume.shape());
    btCollisionShape* shape = piece.shapes.front().get();
    if (piece.body != nullptr) {
      // `false` does without a search tree over the children, whose transforms are set again in
      // every step.
      piece.compound.reset(new btCompoundShape(false));
      for (const auto& part : piece.shapes) {
        piece.compound->addChildShape(btTransform::getIdentity(), part.get());
      }
      shape = piece.compound.get();
    }
    // A mass of 0 makes it static. The 1 only marks it as dynamic when it is added; put_in_body()
    // sets the real mass.
    piece.rigid.reset(new btRigidBody(piece.body ? 1 : 0, nullptr, shape));
    piece.rigid->setUserPointer(&piece);
    piece.rigid->setWorldTransform(transform);
    piece.rigid->setAngularVelocity(spin);
    piece.rigid->setRestitution(1);  // Bullet multiplies the two, so the body's own decides
    // A body at rest must not fall asleep, or it could miss a change made by a script.
    if (piece.body != nullptr) piece.rigid->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(piece.rigid.get());
  }

  void put_in_obstacle(Piece& piece) {
    const btTransform transform = to_bullet(piece.solids.front()->volume.frame());
    if (shapes_changed(piece)) rebuild(piece, transform);
    if (piece.rigid->getWorldTransform() == transform) return;
    piece.rigid->setWorldTransform(transform);
    world_.updateSingleAabb(piece.rigid.get());
  }

  // The object is the truth before each step, since scripts and tweens may have moved it.
  void put_in_body(Piece& piece) {
    const Body& body = *piece.body;

    btTransform transform = transform_at(piece.owner->object.position());
    // The object's own rotation is not read here. The colliders are placed relative to whatever
    // basis Bullet has, so they still end up at their world frames.
    if (piece.rigid) transform.setBasis(piece.rigid->getWorldTransform().getBasis());
    if (shapes_changed(piece)) rebuild(piece, transform);
    for (int i = 0; const Solid* solid : piece.solids) {
      piece.compound->updateChildTransform(
          i++, transform.inverseTimes(to_bullet(solid->volume.frame())));
    }

    btRigidBody& rigid = *piece.rigid;
    btVector3 inertia;
    // Needs the child transforms from the loop above, since the inertia depends on where the
    // shapes lie.
    piece.compound->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(body.mass, inertia);
    rigid.setCenterOfMassTransform(transform);
    // Has to follow rebuild(), because adding a body to the world gives it the world's gravity.
    rigid.setGravity(to_bullet(gravity_on(body)));
    rigid.setLinearVelocity(to_bullet(body.velocity));
    rigid.setRestitution(body.bounce);
    rigid.setAngularFactor({0, 0, body.fixed_rotation ? 0.0f : 1.0f});
    if (body.fixed_rotation) rigid.setAngularVelocity({0, 0, 0});
  }

  static void follow(const Piece& piece) {
    const Object& object = piece.owner->object;
    piece.body->velocity = from_bullet(piece.rigid->getLinearVelocity());
    object.set_position(from_bullet(piece.rigid->getWorldTransform().getOrigin()));
    // Only the turn of this step is added, so a tilt about x or y that the object has is kept. A
    // spin of 1.5 over a step of 0.02 would give 0.03 radians, about 1.7 degrees.
    const float turn = degrees(piece.rigid->getAngularVelocity().z() * kPhysicsStep);
    if (turn != 0) object.set_rotation(object.rotation() + Vec3{0, 0, turn});
  }

  // A contact begins with a touch, and lasts until Bullet lets go of its points.
  void collect(std::vector<Contact>& contacts) {
    const auto owner = [](const btCollisionObject* object) {
      // Set in rebuild(). For a free body this is its Mover, whichever of its colliders was hit.
      return static_cast<const Piece*>(object->getUserPointer())->owner;
    };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        Contact contact(owner(manifold.getBody0()), owner(manifold.getBody1()),
                        from_bullet(point.getPositionWorldOnB()));
        // A gap of 0.01 with no impulse counts only for a pair that touched in the step before, so
        // a contact does not flicker. One point is enough for each manifold.
        if (point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0 ||
            std::ranges::count(touching_, contact.objects(), &Contact::objects) > 0) {
          contacts.push_back(std::move(contact));
          break;
        }
      }
    }
  }

  static btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo pools;
    // Bullet reserves these pools up front, and takes further memory from the heap when they are
    // full.
    pools.m_defaultMaxPersistentManifoldPoolSize = 128;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
  }

  btDefaultCollisionConfiguration configuration_{small_pools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Uses the four members above, so it must be declared after them and destroyed before them.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  // A list, since piece_of_ and Bullet's user pointers need the address of a piece to stay the
  // same.
  std::list<Piece> pieces_;
  std::unordered_map<const Presence*, Piece*> piece_of_;
  std::vector<Contact> touching_;
};

Dynamics3D::Dynamics3D() : mirror_(std::make_unique<Mirror>()) {}
// Defined here because the unique_ptr can delete Mirror only where the class is complete.
Dynamics3D::~Dynamics3D() = default;

std::vector<Contact> Dynamics3D::step(const std::vector<std::shared_ptr<Mover>>& movers,
                                      const std::vector<std::shared_ptr<Solid>>& solids) {
  return mirror_->step(movers, solids);
}

}  // namespace gloop
