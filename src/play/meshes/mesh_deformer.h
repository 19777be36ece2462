#pragma once

#include "engine/engine.h"

namespace gloop {

// Holds each vertex of the object's mesh on a damped spring. It behaves alike at any uniform scale.
class MeshDeformer : public Component {
 public:
  float springForce = 20;
  float damping = 5;  // a second

  // For one frame, pushes every vertex away from a point of the world.
  void AddDeformingForce(Vec3 point, float force);

  void on_start() override;
  void on_frame() override;

 private:
  // `time` is that of the frame, and `point` is local.
  void AddForceToVertex(std::size_t i, Vec3 point, float force, float time);
  void UpdateVertex(std::size_t i, float time);

  std::vector<Vec3> originalVertices;
  std::vector<Vec3> displacedVertices;
  std::vector<Vec3> vertexVelocities;
  float uniformScale = 1;
};

// Dents the MeshDeformer under the held pointer.
class MeshDeformerInput : public Component {
 public:
  float force = 10;
  float forceOffset = 0.1f;  // the force acts from this far outside, so that it pushes inwards

  void on_frame() override;
};

}  // namespace gloop
