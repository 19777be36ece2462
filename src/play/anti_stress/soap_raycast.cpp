#include "play/anti_stress/soap_raycast.h"

namespace gloop {
namespace {

constexpr float kShavingsZ = -0.5f;

}  // namespace

void SoapRaycast::on_frame() {
  if (pointer().up) stop();
  if (!pointer().held) return;

  const std::optional<RayHit> hit = raycast(pointer().position);
  if (!hit || hit->object.tag() != "Soap") return stop();

  const Vec2 actualPos = to_pixels(pointer().position);
  // First, so that what is thrown at once does not come from where the last cut ended.
  soapParticles.set_position({hit->point.x, hit->point.y, kShavingsZ});
  if ((actualPos - previousPos).length() >= emissionThreshold) {
    if (!emitting) soapParticles.particles().play();
    emitting = true;
  } else {
    stop();
  }
  previousPos = actualPos;
}

void SoapRaycast::stop() {
  soapParticles.particles().stop();
  emitting = false;
}

}  // namespace gloop
