#include "engine/physics/jelly.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace gloop {
namespace {

constexpr int kMasses = 30;
constexpr float kDiscShare = 0.11f;  // a disc's radius, as a share of the body's
constexpr float kCoreShare = 0.45f;  // of the way from the middle to the nearest mass
constexpr int kJellyGroup = -1;      // discs do not collide with discs
constexpr float kFriction = 0.35f;
constexpr float kTopSpeed = 14;

// Stiffness is acceleration for each unit out of place; damping is the share lost in a second.
constexpr float kSquashStiffness = 150;  // of the whole body: this is the slow wobble
constexpr float kSquashDamping = 3.2f;
constexpr float kEasyStrain = 0.3f;  // beyond this share of its radius it quickly gets firmer
constexpr float kFirmest = 30;       // times as stiff; more would be too much for a substep
constexpr float kPressure = 900;     // keeps the area, so that it bulges when squashed
constexpr float kPressureDamping = 30;
constexpr float kDentStiffness = 420;  // of one place against the whole: this is the ripple
constexpr float kDentDamping = 9;
constexpr float kSkinStiffness = 2200;  // between neighbours
constexpr float kSkinDamping = 14;
constexpr float kSpinDamping = 1.2f;
constexpr float kRollDamping = 6;  // while it touches something or is held
constexpr float kRighting = 7;

// A limit is approached no faster than this many times what is left of it, a second.
constexpr float kClosingRate = 80;
constexpr int kLimitPasses = 6;

constexpr float kGripStiffness = 260;
constexpr float kGripDamping = 20;
constexpr float kGripStrength = 75;  // the greatest acceleration, also into a wall
constexpr float kPoke = 3;           // how fast a touch begins to squash it, in sizes a second

constexpr float kShoulderStiffness = 2500;  // against another jelly

constexpr float kLandingShove = 0.6f;  // three times what resting on the floor gives in a step
constexpr float kLandingSpeed = 2.5f;
constexpr float kLandingPause = 0.2f;

Vec2 limited(Vec2 v, float length) { return v.length() > length ? v.normalized() * length : v; }

float firming(float strain) {
  const float ratio = strain / kEasyStrain;
  return std::min(kFirmest, 1 + ratio * ratio * ratio * ratio);
}

Vec2 weighted(const std::vector<float>& weights, const std::vector<Vec2>& values) {
  Vec2 sum;
  for (std::size_t i = 0; i < values.size(); ++i) sum += values[i] * weights[i];
  return sum;
}

// A wall stops a mass within a step, too suddenly for keep_order(), and its neighbour may slide a
// little past it. This turns such pairs back about the middle, so that the picture shows no fold.
void unfold(std::vector<Vec2>& ring, const RestShape& rest) {
  constexpr float kLeastShare = 0.05f;  // of the area of a slice at rest
  constexpr int kMostPasses = 12;
  const Vec2 centre = mean(ring);
  bool folded = true;
  for (int pass = 0; pass < kMostPasses && std::exchange(folded, false); ++pass) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const std::size_t j = (i + 1) % ring.size();
      const Vec2 a = ring[i] - centre, b = ring[j] - centre;
      if (cross(a, b) > 0) continue;
      const float lack = kLeastShare * cross(rest[i], rest[j]) - cross(a, b);
      if (lack <= 0) continue;  // its outline is drawn with an overhang here
      const float share = lack / (a.dot(a) + b.dot(b));
      ring[i] -= quarter_turn(b) * share;
      ring[j] += quarter_turn(a) * share;
      folded = true;
    }
  }
}

}  // namespace

Jelly::Jelly(b2World& world, SoftBody& body)
    : presence(std::make_shared<Presence>(body.object())), world_(world), body_(body) {}

Jelly::~Jelly() {
  presence->present = false;
  dissolve();
}

void Jelly::dissolve() {
  for (b2Body* mass : std::exchange(masses_, {})) world_.DestroyBody(mass);
  if (core_ != nullptr) world_.DestroyBody(std::exchange(core_, nullptr));
  positions_ = velocities_ = previous_ = shown_ = {};
  grip_.reset();
}

bool Jelly::formed() const {
  return !masses_.empty() && body_.object().position().xy() == placed_at_;
}

void Jelly::form() {
  dissolve();
  const Object& object = body_.object();
  scale_ = object.world_scale().xy();
  Outline edge = body_.outline();
  for (Vec2& point : edge) point = {point.x * scale_.x, point.y * scale_.y};
  const float radius = RestShape(edge).radius() * kDiscShare;
  if (!(std::abs(scale_.x * scale_.y) > 0 && radius > b2_linearSlop)) return;

  // The discs lie just inside the edge, so that it is the picture that touches the floor.
  edge = resample(std::move(edge), kMasses);
  const Vec2 middle = mean(edge);
  for (Vec2& point : edge) point -= limited(point - middle, radius);
  rest_ = RestShape(edge);

  b2CircleShape disc;
  disc.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &disc;
  fixture.density = 1 / (static_cast<float>(edge.size()) * kPi * radius * radius);
  fixture.friction = kFriction;
  fixture.filter.groupIndex = kJellyGroup;
  set_party(fixture, presence);

  placed_at_ = object.position().xy();
  const Linear turn{direction(object.angle()), direction(object.angle() + 90)};
  b2BodyDef mass;
  mass.type = b2_dynamicBody;
  mass.fixedRotation = true;
  mass.gravityScale = 0;  // pull() adds it, so that all that Box2D changes is due to contacts
  for (const Vec2 point : edge) {
    mass.position = to_box2d(positions_.emplace_back(placed_at_ + turn(point)));
    masses_.push_back(world_.CreateBody(&mass));
    masses_.back()->CreateFixture(&fixture);
  }
  const Vec2 nearest = std::ranges::min(edge, {}, [&](Vec2 p) { return (p - middle).length(); });
  disc.m_radius = radius + kCoreShare * (nearest - middle).length();
  fixture.density = 1 / (kPi * disc.m_radius * disc.m_radius);
  fixture.friction = 0;
  mass.position = to_box2d(mean(positions_));
  core_ = world_.CreateBody(&mass);
  core_->CreateFixture(&fixture);

  velocities_.assign(edge.size(), std::exchange(launch_, {}));
  shown_ = positions_;
}

void Jelly::begin_step() {
  if (!formed()) form();
  previous_ = positions_;
  lag_ = std::max(-kRealFrameTime, lag_ - kPhysicsStep);
  approach_ = velocity();
  shove_ = {};
}

void Jelly::pull(float time) {
  if (masses_.empty()) return;
  const Match match = rest_.match(positions_);
  std::vector<Vec2> accelerations = springs(match);
  add_righting(match, accelerations);
  add_grip(accelerations);
  const Vec2 gravity{0, -kGravity * body_.gravity_scale};
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    velocities_[i] += (accelerations[i] + gravity) * time;
  }
  const Vec2 excess = mean(velocities_) - limited(mean(velocities_), kTopSpeed);
  for (Vec2& velocity : velocities_) velocity -= excess;
  for (int pass = 0; pass < kLimitPasses; ++pass) {
    keep_closed();
    keep_order(match.centre);
  }

  core_->SetTransform(to_box2d(match.centre), 0);
  core_->SetLinearVelocity(to_box2d(mean(velocities_)));
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    masses_[i]->SetLinearVelocity(to_box2d(velocities_[i]));
  }
}

// How fast, in radians, the given velocities (or accelerations) of the masses turn the body.
float Jelly::spin(Vec2 centre, std::span<const Vec2> motions) const {
  float moment = 0, inertia = 0;
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const Vec2 arm = positions_[i] - centre;
    moment += cross(arm, motions[i]);
    inertia += arm.dot(arm);
  }
  return moment / inertia;
}

std::vector<Vec2> Jelly::springs(const Match& match) const {
  const std::size_t count = masses_.size();
  const Linear turn = match.stretch.turn();
  const Match flow = rest_.match(velocities_);
  const float turning = spin(match.centre, velocities_);
  const float firmness = std::clamp(body_.firmness, 0.5f, 2.0f);

  const Linear strain{match.stretch.x - turn.x, match.stretch.y - turn.y};
  const float squash_stiffness = kSquashStiffness * firmness *
                                 firming(std::hypot(strain.x.length(), strain.y.length()) / 1.6f);
  const float growth =
      cross(flow.stretch.x, match.stretch.y) + cross(match.stretch.x, flow.stretch.y);
  const float pressure = kPressure * (1 - match.stretch.area()) - kPressureDamping * growth;
  // The stretch that would add the most area.
  const Linear swell{-quarter_turn(match.stretch.y), quarter_turn(match.stretch.x)};

  // What the stretch of the whole leaves unexplained.
  std::vector<Vec2> dents(count), ripples(count), accelerations(count);
  for (std::size_t i = 0; i < count; ++i) {
    dents[i] = positions_[i] - match(rest_[i]);
    ripples[i] = velocities_[i] - flow(rest_[i]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t before = (i + count - 1) % count, after = (i + 1) % count;
    const Vec2 rest = rest_[i];
    const Vec2 wobble = flow.stretch(rest) - quarter_turn(match.stretch(rest)) * turning;
    const float dent_stiffness =
        kDentStiffness * firmness * firming(1.5f * dents[i].length() / rest_.radius());
    accelerations[i] = swell(rest) * pressure - strain(rest) * squash_stiffness -
                       wobble * kSquashDamping - dents[i] * dent_stiffness -
                       ripples[i] * kDentDamping +
                       (dents[before] + dents[after] - dents[i] * 2) * kSkinStiffness +
                       (ripples[before] + ripples[after] - ripples[i] * 2) * kSkinDamping;
  }

  // A body cannot push or turn itself.
  const Vec2 push = mean(accelerations);
  const float twist = spin(match.centre, accelerations);
  for (std::size_t i = 0; i < count; ++i) {
    accelerations[i] -= push + quarter_turn(positions_[i] - match.centre) * twist;
  }
  return accelerations;
}

void Jelly::add_righting(const Match& match, std::vector<Vec2>& accelerations) const {
  const Vec2 axis = match.stretch.turn().x;
  const float lean = std::clamp(std::atan2(axis.y, axis.x), -1.0f, 1.0f);
  const float damping = grip_ || touching_ ? kRollDamping : kSpinDamping;
  const float twist =
      -damping * spin(match.centre, velocities_) - (body_.rights_itself ? kRighting * lean : 0);
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    accelerations[i] += quarter_turn(positions_[i] - match.centre) * twist;
  }
}

void Jelly::add_grip(std::vector<Vec2>& accelerations) const {
  if (!grip_) return;
  const Vec2 gap = grip_->finger + grip_->offset - weighted(grip_->weights, positions_);
  const Vec2 speed = weighted(grip_->weights, velocities_);
  const Vec2 pull = limited(gap * kGripStiffness - speed * kGripDamping, kGripStrength);
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    accelerations[i] += pull * (grip_->weights[i] * static_cast<float>(masses_.size()));
  }
}

// The skin stretches only so far, or things would slip in between the discs.
void Jelly::keep_closed() {
  constexpr float kLongest = 1.5f;  // times the distance at rest
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const std::size_t j = (i + 1) % masses_.size();
    const Vec2 side = positions_[j] - positions_[i], along = side.normalized();
    const float spare = kLongest * (rest_[j] - rest_[i]).length() - side.length();
    const float excess = along.dot(velocities_[j] - velocities_[i]) - spare * kClosingRate;
    if (excess <= 0) continue;
    velocities_[i] += along * (excess / 2);
    velocities_[j] -= along * (excess / 2);
  }
}

// Against folding: seen from the middle, no mass may overtake its neighbour.
void Jelly::keep_order(Vec2 centre) {
  constexpr float kLeastShare = 0.25f;  // of the area of a slice at rest
  const Vec2 drift = mean(velocities_);
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const std::size_t j = (i + 1) % masses_.size();
    const Vec2 a = positions_[i] - centre, b = positions_[j] - centre;
    const float spare = cross(a, b) - kLeastShare * cross(rest_[i], rest_[j]);
    const float growth = cross(velocities_[i] - drift, b) + cross(a, velocities_[j] - drift);
    const float lack = -spare * kClosingRate - growth;
    if (lack <= 0) continue;
    const float share = lack / (a.dot(a) + b.dot(b));
    velocities_[i] -= quarter_turn(b) * share;
    velocities_[j] += quarter_turn(a) * share;
  }
}

void Jelly::feel() {
  if (masses_.empty()) return;
  const Vec2 before = mean(velocities_);
  const Vec2 jolt = from_box2d(core_->GetLinearVelocity()) - before;
  const Vec2 way = jolt.normalized();
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const Vec2 velocity = from_box2d(masses_[i]->GetLinearVelocity());
    // A mass that the same obstacle has stopped needs no more of the jolt.
    const float share = std::clamp(way.dot(before + jolt - velocity), 0.0f, jolt.length());
    velocities_[i] = velocity + way * share;
    positions_[i] = from_box2d(masses_[i]->GetPosition());
  }
  shove_ += mean(velocities_) - before;
}

void Jelly::end_step() {
  touching_ = shove_.length() > 0.01f;
  quiet_time_ += kPhysicsStep;
  const float speed = -approach_.dot(shove_.normalized());
  if (shove_.length() < kLandingShove || speed < kLandingSpeed) return;
  if (quiet_time_ > kLandingPause) landing_ = speed;
  quiet_time_ = 0;
}

void Jelly::keep_out_of(const Jelly& other) {
  if (masses_.empty() || other.masses_.empty()) return;
  const Figure mine = figure(), theirs = other.figure();
  if (mine.bounds().intersect(theirs.bounds()).empty()) return;
  // Both count the same masses, so they push each other equally hard.
  const auto inside = [](const Figure& points, const Figure& area) {
    return std::ranges::count_if(points.points, [&](Vec2 point) { return area.contains(point); });
  };
  const float sunk =
      static_cast<float>(inside(mine, theirs) + inside(theirs, mine)) / (2 * kMasses);
  const Vec2 centre = mean(positions_), away = (centre - mean(other.positions_)).normalized();
  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const float facing = std::max(0.0f, -away.dot((positions_[i] - centre).normalized()));
    velocities_[i] +=
        away * (kShoulderStiffness * std::min(sunk * sunk, 0.1f) * facing * kPhysicsStep);
  }
}

Figure Jelly::figure() const {
  Figure figure;
  if (formed()) {
    const Vec2 centre = mean(positions_);
    for (const Vec2 point : positions_) {
      figure.points.push_back(point + (point - centre).normalized() * rest_.radius() * kDiscShare);
    }
  }
  return figure;
}

void Jelly::add_velocity(Vec2 change) {
  if (!formed()) launch_ += change;
  for (Vec2& velocity : velocities_) velocity += change;
}

void Jelly::grab(Vec2 finger) {
  if (!formed()) return;
  // It is held a little above the finger, so that it dangles even when taken by its middle.
  const Vec2 centre = mean(positions_);
  const Vec2 hold = finger + Vec2{0, 0.3f * rest_.radius()};
  Grip grip{.finger = finger};
  float sum = 0;
  for (const Vec2 position : positions_) {
    const float distance = (position - hold).length() / rest_.radius();
    sum += grip.weights.emplace_back(0.08f + std::exp(-1.5f * distance * distance));
  }
  for (float& weight : grip.weights) weight /= sum;
  grip.offset = weighted(grip.weights, positions_) - finger;
  grip_ = std::move(grip);

  for (std::size_t i = 0; i < masses_.size(); ++i) {
    const Vec2 arm = positions_[i] - centre;
    velocities_[i] += Vec2{arm.x, -arm.y} * kPoke;
  }
}

void Jelly::drag(Vec2 finger) {
  if (grip_) grip_->finger = finger;
}

Vec2 Jelly::show(float time) {
  if (!formed()) return {1, 1};
  lag_ = std::clamp(lag_ + time, 0.0f, kPhysicsStep);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    shown_[i] = blend(previous_[i], positions_[i], lag_ / kPhysicsStep);
  }
  unfold(shown_, rest_);
  const Match match = rest_.match(shown_);
  const Linear turn = match.stretch.turn();
  const Vec2 pivot = match(-rest_.middle());
  const Object& object = body_.object();
  object.set_position({pivot.x, pivot.y, object.position().z});
  object.set_angle(degrees(std::atan2(turn.x.y, turn.x.x)));
  placed_at_ = object.position().xy();
  return {match.stretch.x.dot(turn.x), match.stretch.y.dot(turn.y)};
}

void Jelly::carry(std::vector<Vec2>& points) const {
  const Match match = rest_.match(shown_);
  std::vector<Vec2> dents;
  for (std::size_t i = 0; i < shown_.size(); ++i) dents.push_back(shown_[i] - match(rest_[i]));
  // Each point takes on the dents of the masses near it.
  const float blur = 0.04f * rest_.radius() * rest_.radius();
  for (Vec2& point : points) {
    const Vec2 rest = Vec2{point.x * scale_.x, point.y * scale_.y} - rest_.middle();
    Vec2 dent;
    float sum = 0;
    for (std::size_t i = 0; i < dents.size(); ++i) {
      const Vec2 gap = rest - rest_[i];
      const float nearness = 1 / (gap.dot(gap) + blur), weight = nearness * nearness;
      dent += dents[i] * weight;
      sum += weight;
    }
    point = match(rest) + dent / sum;
  }
}

}  // namespace gloop
