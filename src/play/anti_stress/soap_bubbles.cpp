/*
 * Drives a gun that sends up bubbles on a timer and the bubbles themselves, which rise, sway and
 * burst. The gun copies its prefab and makes itself the parent, which is how a touched bubble
 * finds the gun to play a pop. Each bubble draws its own speed, sway and size when it starts.
 */
#include "play/anti_stress/soap_bubbles.h"

#include "engine/physics/physics_2d.h"

namespace gloop {
namespace {

constexpr float kSlowestRate = 0.01f;
constexpr float kBurstTime = 3;  // seconds for which a burst bubble stays for its particles

float give_or_take(float value, float amount) { return value + random_float(-amount, amount); }

}  // namespace

void SoapBubblesGun::on_start() {
  // on_frame divides by the rate; at 0.01 a bubble comes every 100 seconds.
  if (rate == 0) rate = kSlowestRate;
}

void SoapBubblesGun::on_frame() {
  if (time < 1 / rate) {
    time += frame_time();
  } else {
    time = 0;
    ShootBubble();
  }
}

void SoapBubblesGun::ShootBubble() const {
  const Vec3 at{static_cast<float>(random_int(0, 3)), object().position().y, 0};
  soapBubblePrefab.copy_at(at).set_parent(object());
}

void SoapBubble::on_start() {
  upSpeed = give_or_take(upSpeed, upSpeedFork);
  initialPos = object().position().xy();
  sideMagnitude = give_or_take(sideMagnitude, sideMagnitude / 2);
  sideFrequency = give_or_take(sideFrequency, sideFrequency / 2);
  const float size = random_float(0.3f, 1);
  object().set_scale({size, size, size});

  float& reach = collider.get<CircleCollider2D>().radius;
  // The radius is scaled along with the bubble, so dividing by size keeps the touch area at least
  // kSmallestTouch across, however small the picture.
  reach = std::max(reach, kSmallestTouch / 2 / size);
}

void SoapBubble::on_frame() {
  life += frame_time();
  if (life >= lifetime) object().destroy();
  const auto sway = static_cast<float>(std::sin(game_time() * sideFrequency));
  object().set_position(
      {initialPos.x + sideMagnitude * sway, object().position().y + upSpeed * frame_time(), 0});
}

void SoapBubble::Explode() {
  explodeParticles.particles().play();
  renderer.hide();
  // Stops a second touch from bursting it again while its particles play out.
  collider.get<Collider2D>().disable();
  object().parent().get<SoapBubblesGun>().PlayPopSound();
  object().destroy_after(kBurstTime);
}

}  // namespace gloop
