/*
 * Turns a fraction of time into a fraction of progress. `eased` settles both ends itself, then
 * picks a curve, which `out` and `in_out` mirror or join from its "in" form.
 */
#include "engine/motion/ease.h"

#include "engine/core/geometry.h"

namespace gloop {
namespace {

using Curve = float (*)(float);

// Each family is given by its "in" curve; the other two follow from it.
float out(Curve in, float t) { return 1 - in(1 - t); }
// For quad, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
float in_out(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float sine(float t) { return 1 - std::cos(t * kPi / 2); }
float quad(float t) { return t * t; }
// Dips to about -0.1 near t = 0.42 before it rises.
float back(float t) { return t * t * (2.7f * t - 1.7f); }
// At 0 this is about -0.0005, not 0, so it relies on `eased` for an exact end.
float elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }

// A ball's three ever higher hops and its last rise: parabolas of one curvature.
float bounce(float t) {
  // With this factor the hops peak at 1/64, 1/16 and 1/4, and the last rise leaves 0 at 7/11 and
  // reaches 1 at 1.
  constexpr float kCurvature = 11 * 11 / 16.0f;
  float begin = 0;
  for (const float width : {1 / 11.0f, 2 / 11.0f, 4 / 11.0f}) {
    if (t < begin + width) return kCurvature * (t - begin) * (begin + width - t);
    begin += width;
  }
  return 1 - kCurvature * (1 - t) * (1 - t);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:       return t;
    case Ease::InSine:       return sine(t);
    case Ease::OutSine:      return out(sine, t);
    case Ease::InOutSine:    return in_out(sine, t);
    case Ease::InQuad:       return quad(t);
    case Ease::OutQuad:      return out(quad, t);
    case Ease::InOutQuad:    return in_out(quad, t);
    case Ease::InBack:       return back(t);
    case Ease::OutBack:      return out(back, t);
    case Ease::InOutBack:    return in_out(back, t);
    case Ease::InBounce:     return bounce(t);
    case Ease::OutBounce:    return out(bounce, t);
    case Ease::InOutBounce:  return in_out(bounce, t);
    case Ease::OutElastic:   return out(elastic, t);
    case Ease::InOutElastic: return in_out(elastic, t);
    // Overshoots to about 1.3 at a third of the time.
    case Ease::Spring:       return 1 - std::pow(1 - t, 3.0f) * std::cos(t * 3 * kPi);
  }
  // clang-format on
  return t;
}

}  // namespace gloop
