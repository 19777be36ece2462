/*
 * Emits, moves and draws short-lived pictures. Enabled systems are in a roster, through which
 * advance_all() moves them; each step moves the particles, reports contacts, removes those that
 * have ended and only then emits new ones. Emission ends by itself after the style's duration
 * unless it loops, and particles already in the air live on.
 */
#include "engine/draw/particles.h"

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace gloop {
namespace {

constexpr std::size_t kMostParticles = 400;  // of one system, however fast the child taps

}  // namespace

void Particles::play() {
  if (!object().active()) return;
  emitting_ = true;
  // After pause() neither the clock nor the burst starts again, so only the rest of the duration
  // is played.
  if (std::exchange(paused_, false)) return;
  elapsed_ = 0;
  emit(style.burst);
}

void Particles::play_if_idle() {
  if (!emitting_) play();
}

// A second pause() finds emitting_ false already, and `|| paused_` keeps the first from being
// forgotten. Pausing an idle system leaves it unpaused.
void Particles::pause() { paused_ = std::exchange(emitting_, false) || paused_; }

void Particles::on_start() {
  if (play_on_start) play();
}

void Particles::on_enable() { Roster<Particles>::get().join(*this); }

void Particles::on_disable() {
  stop();
  clear();
  Roster<Particles>::get().leave(*this);
}

void Particles::emit(int count) {
  Random& random = World::current().effects_random;
  const auto from = [&](Range range) { return random.real(range.low, range.high); };
  const auto around_zero = [&](float width) { return random.real(-width / 2, width / 2); };
  // The list must not be empty, or the range of indices would end at -1.
  const auto one_of = [&](const auto& list) {
    return list.at(random.whole(0, static_cast<int>(list.size()) - 1));
  };
  for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
    // emplace_back() value-initialises the particle, which is why its age starts at 0 without
    // being set here.
    Particle& particle = particles_.emplace_back();
    particle.position =
        object().position() + Vec3{around_zero(style.area.x), around_zero(style.area.y)};
    particle.velocity = direction(style.direction + around_zero(style.spread));
    particle.velocity = particle.velocity * from(style.speed);
    particle.picture = one_of(style.pictures);
    particle.color = one_of(style.colors);
    particle.life = from(style.life);
    particle.size = from(style.size);
    particle.spin = from(style.spin);
    particle.angle = particle.spin != 0 ? around_zero(360) : 0;
  }
}

void Particles::advance(float time) {
  for (Particle& particle : particles_) {
    particle.age += time;
    particle.velocity.y -= style.gravity * time;
    // The limit at 0 keeps strong drag or a long frame from reversing the motion: a drag of 3 over
    // 0.5 seconds would give a factor of -0.5.
    particle.velocity = particle.velocity * std::max(0.0f, 1 - style.drag * time);
    particle.position += particle.velocity * time;
    particle.angle += particle.spin * time;
  }
  // Contacts come before the removal, so a particle can still report one in its last step.
  if (style.contacts) report_contacts();
  std::erase_if(particles_, [this](const Particle& particle) {
    return particle.age >= particle.life || particle.position.y < style.floor;
  });

  // Read after the contact handlers, which may have stopped or started this system.
  if (!emitting_) return;
  // Fractions carry over between frames: a rate of 20 at 0.016 seconds a frame owes 0.32 each
  // time, so the first particle comes in the fourth frame.
  owed_ += style.rate * time;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  emit(due);
  elapsed_ += time;
  emitting_ = style.loop || elapsed_ < style.duration;
}

void Particles::report_contacts() {
  // The handlers run afterwards, since they may play or clear this very system.
  std::vector<Object> touched;
  for (Particle& particle : particles_) {
    // A particle reports at most one contact in its life.
    if (particle.touched) continue;
    if (const Object other = collider_at(particle.position, object())) {
      particle.touched = true;
      touched.push_back(other);
    }
  }
  for (const Object& other : touched) {
    World::current().notify(object(), [&](Component& told) { told.on_particle_contact(other); });
  }
}

void Particles::advance_all() {
  const float time = frame_time();
  Roster<Particles>::get().for_each([time](Particles& system) {
    if (!system.emitting_ && system.particles_.empty()) return;
    World::current().guard(&system, [&] { system.advance(time); });
  });
}

void Particles::draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float size = particle.size * blend(1.0f, style.end_size, lived);
    // With a fade of 0.3, a particle keeps its full alpha for 70% of its life, and has half of it
    // at 85%.
    const float fade = style.fade > 0 ? std::min(1.0f, (1 - lived) / style.fade) : 1;
    const Color own = particle.color;
    painter.quad(particle.picture,
                 Placement::of(particle.position, {0, 0, particle.angle}, {size, size, 1}),
                 particle.picture.bounds(),
                 {own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a * fade});
  }
}

}  // namespace gloop
