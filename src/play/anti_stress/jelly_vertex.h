#pragma once

#include "engine/core/geometry.h"
#include "play/meshes/rest.h"

namespace gloop {

// How a finger acts on a jelly.
struct JellyPress {
  float pressure = 0;
  float targetElevation = 0;  // the push along the local z axis, into the jelly
  float follow = 0;           // how much vertices that are out of place are drawn further out,
  float maxFollow = 0;        // unless that pull would reach this
  float aoe = 1;              // the power of the distance by which the press fades
  float sum = 1;              // added to that power, so that the dent has a round bottom
};

// r to the power `exponent`. Most presses fade with a whole power, which a few products give in a
// fraction of the time of std::pow; they differ from it by a few units in the last place at most.
inline float fade_power(float r, float exponent) {
  constexpr int kMostProducts = 8;
  const int whole = static_cast<int>(exponent);
  if (static_cast<float>(whole) != exponent || whole < 0 || whole > kMostProducts) {
    return std::pow(r, exponent);
  }
  float power = 1;
  for (int n = 0; n < whole; ++n) power *= r;
  return power;
}

// One vertex on its spring, in the mesh's local units. `time` is always that of the frame. The
// members are inline because they run for thousands of vertices a frame.
struct JellyVertex {
  int vertexIndex = 0;
  Vec3 initialVertexPosition;
  Vec3 currentVertexPosition;
  Vec3 currentVelocity;

  Vec3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }

  void UpdateVelocity(float bounceSpeed, float time) {
    currentVelocity -= GetCurrentDisplacement() * (bounceSpeed * time);
  }
  void Settle(float stiffness, float time) {
    currentVelocity = stilled(currentVelocity * (1 - time * stiffness));
  }

  void ApplyPressureToVertex(Vec3 local_point, const JellyPress& press, float time) {
    const Vec3 away = currentVertexPosition - local_point;
    const float distance = away.length();
    const float push = press.pressure / (fade_power(distance, press.aoe) + press.sum);
    currentVelocity += away * (time * push) + Vec3{0, 0, press.targetElevation * push};

    // The drag along: its length is compared squared, which spares a root for each vertex.
    if (distance == 0 || press.follow == 0 || press.maxFollow <= 0) return;
    const Vec2 pull = GetCurrentDisplacement().xy() * (press.follow / distance);
    if (pull.dot(pull) < press.maxFollow * press.maxFollow) currentVelocity += pull;
  }
};

}  // namespace gloop
