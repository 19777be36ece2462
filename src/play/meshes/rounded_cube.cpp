/*
 * Rounds a box by pushing its lattice points out from a smaller box inside it, and builds
 * colliders from the same sizes. Both are made once, in on_create, so later changes to the sizes
 * reach neither. The roundness must be at least 1 and at most half the shortest side.
 */
#include "play/meshes/rounded_cube.h"

#include "engine/mesh/mesh_renderer.h"
#include "play/meshes/box_lattice.h"

namespace gloop {

Vec3 RoundedCube::size() const {
  return {static_cast<float>(xSize), static_cast<float>(ySize), static_cast<float>(zSize)};
}

void RoundedCube::on_create() {
  create_mesh();
  create_colliders();
}

void RoundedCube::create_mesh() const {
  const auto r = static_cast<float>(roundness);
  const Vec3 high = size() - Vec3{r, r, r};
  Mesh mesh = box_lattice(xSize, ySize, zSize);
  mesh.name = "Procedural Cube";
  for (Vec3& vertex : mesh.vertices) {
    // This is the nearest point of the inner box. With sides of 10 and a roundness of 2, (0, 5, 0)
    // gets (2, 5, 2) and moves to about (0.59, 5, 0.59), while (5, 5, 0) stays put. std::clamp
    // needs r to be no more than high, and a roundness of 0 would leave no direction to normalise.
    const Vec3 inner{std::clamp(vertex.x, r, high.x), std::clamp(vertex.y, r, high.y),
                     std::clamp(vertex.z, r, high.z)};
    mesh.normals.push_back((vertex - inner).normalized());
    vertex = inner + mesh.normals.back() * r;
  }
  mesh.project_texture();
  object().get<MeshRenderer>().mesh = std::move(mesh);
}

// Three boxes make the flat sides, and twelve capsules the edges.
void RoundedCube::create_colliders() const {
  const auto r = static_cast<float>(roundness);
  const Vec3 whole = size(), mid = whole / 2;
  const Vec3 flat = whole - Vec3{r, r, r} * 2, high = whole - Vec3{r, r, r};
  // Each box has the full size along one axis only: 10 by 6 by 6 for the same numbers.
  object().add<BoxCollider>(Vec3{whole.x, flat.y, flat.z}, mid);
  object().add<BoxCollider>(Vec3{flat.x, whole.y, flat.z}, mid);
  object().add<BoxCollider>(Vec3{flat.x, flat.y, whole.z}, mid);

  const auto add_edge = [&](Axis axis, float length, Vec3 centre) {
    CapsuleCollider& capsule = object().add<CapsuleCollider>(r, length);
    capsule.axis = axis;
    capsule.centre = centre;
  };
  // Two choices for each of two coordinates give four parallel edges per axis.
  for (const Vec3 first : {Vec3{r, r, r}, high}) {
    for (const Vec3 second : {Vec3{r, r, r}, high}) {
      add_edge(Axis::X, whole.x, {mid.x, first.y, second.z});
      add_edge(Axis::Y, whole.y, {first.x, mid.y, second.z});
      add_edge(Axis::Z, whole.z, {first.x, second.y, mid.z});
    }
  }
}

}  // namespace gloop
