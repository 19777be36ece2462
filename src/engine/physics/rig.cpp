/*
 * Ties an object and its optional Body2D to a Box2D body. read() carries the game's values into
 * Box2D and write() brings the results back, so the world has to be stepped between them. Both
 * remember the position and angle last exchanged, which is how a change made by the game is told
 * from one made by the simulation. Figures reach Box2D as one or more fixtures, and overlap() uses
 * the same pieces without a body.
 */
#include "engine/physics/rig.h"

#include "engine/core/scene.h"

namespace gloop {
namespace {

// Calls `visit` with each convex piece. Of a polygon that may be concave it gives only the sides.
template <class Visit>
void for_each_shape(const Figure& figure, const Visit& visit) {
  const std::vector<Vec2>& points = figure.points;
  if (points.empty()) return;
  if (figure.kind == Figure::Kind::Circle) {
    // The shapes here live only during the visit; CreateFixture makes its own copy.
    b2CircleShape circle;
    circle.m_p = to_box2d(points.front());
    circle.m_radius = figure.radius;
    visit(circle);
  } else if (figure.kind == Figure::Kind::Polygon && points.size() == 4) {
    // Four corners are taken to be convex, as a box's are. Other polygons become hollow rings of
    // sides.
    b2Vec2 corners[4];
    std::ranges::transform(points, corners, to_box2d);
    b2PolygonShape box;
    box.Set(corners, 4);
    visit(box);
  } else {
    // An open line of 5 points has 4 sides. A polygon of 5 has 5, the last leading back to the
    // first point through the modulo.
    const std::size_t sides = points.size() - (figure.kind == Figure::Kind::Line ? 1 : 0);
    for (std::size_t i = 0; i < sides; ++i) {
      b2EdgeShape side;
      side.SetTwoSided(to_box2d(points[i]), to_box2d(points[(i + 1) % points.size()]));
      visit(side);
    }
  }
}

b2BodyType type_of(Body2D::Kind kind) {
  if (kind == Body2D::Kind::Static) return b2_staticBody;
  return kind == Body2D::Kind::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

void set_party(b2FixtureDef& fixture, const std::shared_ptr<Presence>& party) {
  // Keeps the address of the caller's shared_ptr, not a copy. That very variable must stay in
  // place for as long as the fixture exists.
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&party);
}

const std::shared_ptr<Presence>& party_of(b2Fixture& fixture) {
  return *reinterpret_cast<const std::shared_ptr<Presence>*>(fixture.GetUserData().pointer);
}

bool overlap(const Figure& a, const Figure& b) {
  if (a.points.empty() || b.points.empty()) return false;
  const Rect shared = a.bounds().intersect(b.bounds());
  if (shared.width() < 0 || shared.height() < 0) return false;
  // Catches a figure lying wholly inside the other, where no sides meet. One point is enough, for
  // if it were outside, some side would have to cross.
  bool found = a.contains(b.points.front()) || b.contains(a.points.front());
  // The figures are in world units already, so neither is moved for the test.
  const b2Transform unmoved({0, 0}, b2Rot(0));
  for_each_shape(a, [&](const b2Shape& one) {
    for_each_shape(b, [&](const b2Shape& other) {
      found = found || b2TestOverlap(&one, 0, &other, 0, unmoved, unmoved);
    });
  });
  return found;
}

Rig::Rig(b2World& world, const Object& owner, Body2D* component)
    : Presence(owner), body(component) {
  // A default definition makes a static body, and without a component it stays one.
  const b2BodyDef definition;
  native_ = world.CreateBody(&definition);
}

// Destroys the fixtures too, so pointers from attach() end here.
Rig::~Rig() { native_->GetWorld()->DestroyBody(native_); }

void Rig::read() {
  const Vec2 position = object.position().xy();
  const float angle = object.angle();
  // Only a change by the game since the last exchange moves the body.
  if (position != position_ || angle != angle_) {
    native_->SetTransform(to_box2d(position_ = position), radians(angle_ = angle));
  }
  if (body == nullptr) return;

  native_->SetType(type_of(body->kind));
  native_->SetFixedRotation(body->fixed_rotation);
  native_->SetGravityScale(body->gravity_scale);
  // Has to follow the two setters above: when the type or the fixed rotation changes, Box2D works
  // out the mass anew from the shapes and loses the component's.
  if (dynamic() && native_->GetMass() != body->mass) weigh();
  for (b2Fixture* fixture = native_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->SetFriction(body->friction);
    fixture->SetRestitution(body->bounce);
  }
  const std::optional<Vec2>& destination = body->destination_;
  // A destination 3 units away gives a speed of 3 / kPhysicsStep, which covers it in one step.
  native_->SetLinearVelocity(
      to_box2d(destination ? (*destination - position) / kPhysicsStep : body->velocity));
  native_->SetAngularVelocity(body->fixed_rotation ? 0 : radians(body->spin));
}

// Gives it the component's mass, spread as its shapes are.
void Rig::weigh() {
  native_->ResetMassData();
  b2MassData data;
  native_->GetMassData(&data);
  // The inertia grows with the mass: shapes of mass 4 and inertia 6 get inertia 3 for a component
  // mass of 2. Edges alone have mass 0 and must not be divided by.
  if (data.mass > 0) data.I *= body->mass / data.mass;
  data.mass = body->mass;
  native_->SetMassData(&data);
}

void Rig::write() {
  if (body == nullptr) return;
  // Cleared here, so that one call of move_position() serves one step.
  const std::optional<Vec2> destination = std::exchange(body->destination_, std::nullopt);
  if (dynamic()) {
    // After a move the native velocity is that of the trip, which must not replace the component's
    // own.
    if (!destination) body->velocity = from_box2d(native_->GetLinearVelocity());
    body->spin = degrees(native_->GetAngularVelocity());
  } else if (destination) {
    // Box2D limits how far a body goes in one step.
    native_->SetTransform(to_box2d(*destination), native_->GetAngle());
  }

  const Vec2 position = from_box2d(native_->GetPosition());
  if (position != position_) {
    object.set_position({position.x, position.y, object.position().z});
    // Read back rather than copied: the object may return a slightly rounded value, which read()
    // would take for a move by the game.
    position_ = object.position().xy();
  }
  if (native_->GetAngularVelocity() != 0) {
    // Brings the angle into -180 to 180: 190 becomes -170.
    object.set_angle(std::remainder(degrees(native_->GetAngle()), 360.0f));
    angle_ = object.angle();
  }
}

Figure Rig::local(Figure figure) const {
  // The radius needs no change, since a body moves and turns but does not scale.
  for (Vec2& point : figure.points) point = from_box2d(native_->GetLocalPoint(to_box2d(point)));
  return figure;
}

std::vector<b2Fixture*> Rig::attach(const Figure& local, const std::shared_ptr<Presence>& party) {
  b2FixtureDef definition;
  // Any density above 0 lets Box2D measure how the shapes spread their mass; weigh() then sets the
  // amount.
  definition.density = 1;
  definition.friction = body ? body->friction : Body2D().friction;
  definition.restitution = body ? body->bounce : 0;
  set_party(definition, party);
  std::vector<b2Fixture*> fixtures;
  for_each_shape(local, [&](const b2Shape& shape) {
    definition.shape = &shape;
    fixtures.push_back(native_->CreateFixture(&definition));
  });
  // Each new fixture makes Box2D recompute the mass from the density.
  if (dynamic()) weigh();
  return fixtures;
}

void Rig::detach(const std::vector<b2Fixture*>& fixtures) {
  // This alters the mass as well; read() sees the difference and weighs the body again.
  for (b2Fixture* fixture : fixtures) native_->DestroyFixture(fixture);
}

}  // namespace gloop
