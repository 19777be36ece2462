#pragma once

#include "engine/draw/camera.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/collider.h"

namespace gloop {

// Rays and presses meet the triangles of a mesh, which should be a coarse one. For contacts it is
// the box around them.
class MeshCollider : public BoxCollider {
 public:
  explicit MeshCollider(Mesh shape);

  // Where the ray first enters the surface.
  std::optional<RayHit> hit(const Ray& ray) const;

 private:
  Mesh mesh_;
};

}  // namespace gloop
