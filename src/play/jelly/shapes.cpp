/*
 * Pairs each of the six jelly pictures with an outline, and gives a jelly its blinking face. The
 * star and the flower are waves around a circle, while the pudding and the bear are right halves
 * that get mirrored. The order of the list matters, since the scene numbers its buttons by it.
 */
#include "play/jelly/shapes.h"

namespace gloop {
namespace {

constexpr Folder art = kJellyArt;

// Round lobes, one of them on top.
Outline lobed_outline(float radius, float depth, int lobes) {
  Outline outline;
  for (float angle = 0; angle < 360; angle += 5) {
    // The distance swings between radius - depth and radius + depth, so the star runs from 0.78 to
    // 1.22.
    const float swell = std::cos(radians(angle) * static_cast<float>(lobes));
    outline.push_back(direction(90 + angle) * (radius + depth * swell));
  }
  return outline;
}

// `right` runs from the bottom to the top.
Outline mirrored(Outline right) {
  // Walking back down from the top keeps the points in one loop, and six become twelve.
  for (std::size_t i = right.size(); i-- > 0;) right.push_back({-right[i].x, right[i].y});
  return right;
}

}  // namespace

std::vector<JellyShape> jelly_shapes() {
  const Outline pudding = mirrored(
      {{0.9f, -0.9f}, {1.15f, -0.7f}, {1, -0.1f}, {0.78f, 0.5f}, {0.5f, 0.8f}, {0.15f, 1.1f}});
  const Outline bear = mirrored({{0.4f, -0.92f},
                                 {0.9f, -0.62f},
                                 {1.08f, -0.1f},
                                 {0.98f, 0.35f},
                                 {1.06f, 0.7f},
                                 {0.75f, 1},
                                 {0.35f, 0.85f}});
  return {{art("pudding"), pudding, 0.8f},
          {art("star"), lobed_outline(1, 0.22f, 5), 1.2f},
          {art("heart"), heart_outline({2.3f, 2.1f})},
          {art("cube"), rounded_box_outline({2, 2}, 0.4f), 0.7f},
          {art("flower"), lobed_outline(1.1f, 0.18f, 8)},
          {art("bear"), bear, 1.4f}};
}

Prop add_jelly_face(const Prop& jelly, int order) {
  constexpr float kMoment = 0.14f;  // seconds
  // Only the last moment is shut, so a face of 18 moments blinks once in 2.52 seconds.
  std::vector<Sprite> moments(static_cast<std::size_t>(random_int(18, 28)), art("face_open"));
  moments.back() = art("face_shut");
  const float length = kMoment * static_cast<float>(moments.size());
  return jelly.spawn("face")
      .picture(moments.front(), order)
      .clip(Clip(length).looping().flipbook(moments, kMoment));
}

}  // namespace gloop
