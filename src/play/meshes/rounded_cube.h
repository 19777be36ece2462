#pragma once

#include "engine/engine.h"

namespace gloop {

// Gives the object's MeshRenderer the shape of a box with rounded edges, and the object colliders
// to match. Lengths are cells of one local unit, and the box's corner is at the pivot.
class RoundedCube : public Component {
 public:
  RoundedCube(int x, int y, int z, int edge_radius)
      : xSize(x), ySize(y), zSize(z), roundness(edge_radius) {}

  int xSize, ySize, zSize;
  int roundness;

  Vec3 size() const;
  void on_create() override;

 private:
  void create_mesh() const;
  void create_colliders() const;
};

}  // namespace gloop
