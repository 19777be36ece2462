/*
 * Derives bounds, normals and texture coordinates from a mesh's vertices and triangles. The
 * results are stored, so they must be worked out again after the vertices change;
 * project_texture() renews the bounds itself, but not the normals.
 */
#include "engine/mesh/mesh.h"

namespace gloop {

void Mesh::recalculate_bounds() {
  Vec3 low = vertices.empty() ? Vec3{} : vertices.front(), high = low;
  for (const Vec3& v : vertices) {
    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
  }
  bounds = {(low + high) / 2, high - low};
}

void Mesh::recalculate_normals() {
  normals.assign(vertices.size(), {});
  for (const std::vector<Triangle>& triangles : sub_meshes) {
    for (const auto& [a, b, c] : triangles) {
      // Its length is twice the triangle's area, so adding it unnormalised gives larger triangles
      // more weight.
      const Vec3 normal = (vertices[b] - vertices[a]).cross(vertices[c] - vertices[a]);
      normals[a] += normal;
      normals[b] += normal;
      normals[c] += normal;
    }
  }
  for (Vec3& normal : normals) {
    if (const float length = normal.length(); length > 0) normal = normal * (1 / length);
  }
}

void Mesh::project_texture(float bulge) {
  recalculate_bounds();
  uv.clear();
  for (const Vec3& vertex : vertices) {
    const Vec3 offset = vertex - bounds.centre;
    // Runs from 0 at the middle depth to 1 at the lowest z.
    const float forward = offset.z < 0 ? -2 * offset.z / bounds.size.z : 0;
    const Vec2 across{offset.x / bounds.size.x, -offset.y / bounds.size.y};
    uv.push_back(Vec2{0.5f, 0.5f} + across / (1 + bulge * forward));
  }
}

}  // namespace gloop
