#pragma once

#include "engine/engine.h"
#include "engine/mesh/mesh.h"

namespace gloop {

// A sphere made from a cube of `grid_size` cells an edge, so that its cells are of nearly one size.
Mesh cube_sphere(int grid_size, float radius);

// Gives the object's MeshRenderer that shape, and the object a collider to match.
class CubeSphere : public Component {
 public:
  CubeSphere(int cells, float sphere_radius) : gridSize(cells), radius(sphere_radius) {}

  int gridSize;
  float radius;

  void on_create() override;
};

}  // namespace gloop
