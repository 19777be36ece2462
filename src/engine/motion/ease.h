#pragma once

namespace gloop {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  OutElastic,
  InOutElastic,
  Spring,
};

// The progress at the fraction `t` of the time: 0 at 0 and 1 at 1, and beyond them in between for
// the curves that overshoot.
float eased(Ease ease, float t);

}  // namespace gloop
