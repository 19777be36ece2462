#include "slime_recipes/glitter/shake_deduction.h"

#include "shell/game_manager.h"
#include "slime_recipes/glitter/gli_main.h"

namespace gloop {

void ShakeDeduction::on_start() {
  shakeDetectionThreshold *= shakeDetectionThreshold;
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  lowPassValue = input().acceleration();
}

void ShakeDeduction::on_frame() {
  const Vec3 acceleration = input().acceleration();
  lowPassValue = blend(lowPassValue, acceleration, std::clamp(lowPassFilterFactor, 0.0f, 1.0f));
  const Vec3 jolt = acceleration - lowPassValue;
  const bool shaken = jolt.dot(jolt) >= shakeDetectionThreshold;

  GliMain& scene = find_component<GliMain>();
  // A device that lies still must not stop a jar that is being shaken by hand.
  if (!shaken && scene.GliDownCheck) return;
  const Object shaking = Ani.at(game().Gliintval);
  shaken ? scene.shake(shaking) : scene.rest(shaking);
  scene.show_icons(!shaken);
  scene.GliDownCheck = !shaken;
}

}  // namespace gloop
