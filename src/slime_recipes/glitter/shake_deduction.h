#pragma once

#include "engine/engine.h"

namespace gloop {

// Shakes the glitter jar while the device is shaken: while the acceleration is far from its own
// slow average, which is gravity.
class ShakeDeduction : public Component {
 public:
  float accelerometerUpdateInterval = 1.0f / 60;  // seconds
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;  // in g; squared from the first activation on
  std::vector<Object> Ani;            // by jar: the object whose clip is the shaking

  void on_start() override;
  void on_frame() override;

 private:
  float lowPassFilterFactor = 0;
  Vec3 lowPassValue;  // in g
};

}  // namespace gloop
