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
    const float push = press.pressure / (std::pow(distance, press.aoe) + press.sum);
    currentVelocity += away * (time * push) + Vec3{0, 0, press.targetElevation * push};

    if (distance == 0) return;
    const Vec2 pull = GetCurrentDisplacement().xy() * (press.follow / distance);
    if (pull.length() < press.maxFollow) currentVelocity += pull;
  }
};

}  // namespace gloop
