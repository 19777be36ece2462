/*
 * Tests rays against the triangles of a mesh, while the inherited box fields carry the mesh's
 * bounds for contacts. The test runs in the mesh's local space, and its answer is given in world
 * space.
 */
#include "engine/physics/mesh_collider.h"

namespace gloop {

MeshCollider::MeshCollider(Mesh shape) : mesh_(std::move(shape)) {
  mesh_.recalculate_bounds();
  centre = mesh_.bounds.centre;
  size = mesh_.bounds.size;
}

std::optional<RayHit> MeshCollider::hit(const Ray& ray) const {
  const Placement placement = object().placement();
  const Vec3 from = placement.local_point(ray.origin);
  // Not normalized: it keeps the scale of the placement, so a distance found with it holds for the
  // world ray too.
  const Vec3 along = placement.local_point(ray.origin + ray.direction) - from;

  std::optional<RayHit> nearest;
  for (const std::vector<Triangle>& triangles : mesh_.sub_meshes) {
    for (const Triangle& triangle : triangles) {
      const Vec3 a = mesh_.vertices[triangle[0]] - from, b = mesh_.vertices[triangle[1]] - from,
                 c = mesh_.vertices[triangle[2]] - from;
      // Neighbours judge their common edge by the same product, so no ray slips between them.
      const auto passes = [&](Vec3 p, Vec3 q) { return p.cross(q).dot(along) <= 0; };
      // The three products add up to along.dot(outwards), so a triangle is met only from its
      // front.
      if (!passes(a, b) || !passes(b, c) || !passes(c, a)) continue;

      const Vec3 outwards = (b - a).cross(c - a);
      const float distance = a.dot(outwards) / along.dot(outwards);
      // A triangle without area gives 0 / 0, and NaN fails the first test. At equal distance the
      // earlier triangle stays.
      if (!(distance >= 0) || (nearest && nearest->distance <= distance)) continue;
      nearest = RayHit{object(), ray.origin + ray.direction * distance, distance,
                       placement.vector(b - a).cross(placement.vector(c - a)).normalized()};
    }
  }
  return nearest;
}

}  // namespace gloop
