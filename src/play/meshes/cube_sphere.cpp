#include "play/meshes/cube_sphere.h"

#include "engine/mesh/mesh_renderer.h"
#include "play/meshes/box_lattice.h"

namespace gloop {
namespace {

constexpr float kTextureBulge = 0.22f;

// One coordinate of a point of the cube, moved onto the unit sphere; `b` and `c` are the others.
float onto_sphere(float a, float b, float c) {
  return a * std::sqrt(1 - b * b / 2 - c * c / 2 + b * b * c * c / 3);
}

}  // namespace

Mesh cube_sphere(int grid_size, float radius) {
  Mesh mesh = box_lattice(grid_size, grid_size, grid_size);
  mesh.name = "Procedural Sphere";
  for (Vec3& vertex : mesh.vertices) {
    const auto [x, y, z] = vertex * 2 / static_cast<float>(grid_size) - Vec3{1, 1, 1};
    mesh.normals.push_back({onto_sphere(x, y, z), onto_sphere(y, x, z), onto_sphere(z, x, y)});
    vertex = mesh.normals.back() * radius;
  }
  mesh.project_texture(kTextureBulge);
  return mesh;
}

void CubeSphere::on_create() {
  object().get<MeshRenderer>().mesh = cube_sphere(gridSize, radius);
  object().add<SphereCollider>(radius);
}

}  // namespace gloop
