/*
 * Moves the vertices of a mesh as separate masses, each tied to its place at the start.
 * MeshDeformerInput turns a held pointer into a push, which changes only vertexVelocities; the
 * deformer's on_frame then turns velocity into displacement and writes the result to the mesh. The
 * mesh must be finished before on_start, which copies its vertices and sizes the arrays by them.
 */
#include "play/meshes/mesh_deformer.h"

#include "engine/mesh/mesh_renderer.h"
#include "play/meshes/rest.h"

namespace gloop {

void MeshDeformer::on_start() {
  originalVertices = displacedVertices = object().get<MeshRenderer>().mesh.vertices;
  vertexVelocities.assign(originalVertices.size(), {});
}

void MeshDeformer::on_frame() {
  uniformScale = object().scale().x;
  const float time = frame_time();
  for (std::size_t i = 0; i < displacedVertices.size(); ++i) UpdateVertex(i, time);

  Mesh& deformingMesh = object().get<MeshRenderer>().mesh;
  deformingMesh.vertices = displacedVertices;
  deformingMesh.recalculate_normals();
}

void MeshDeformer::AddDeformingForce(Vec3 point, float force) {
  const Vec3 local = object().placement().local_point(point);
  const float time = frame_time();
  for (std::size_t i = 0; i < displacedVertices.size(); ++i) {
    AddForceToVertex(i, local, force, time);
  }
}

void MeshDeformer::AddForceToVertex(std::size_t i, Vec3 point, float force, float time) {
  const Vec3 away = (displacedVertices[i] - point) * uniformScale;
  // The 1 keeps the push finite close to the point: a force of 10 gives 5 at distance 1 and 2 at
  // distance 2.
  const float attenuated = force / (1 + away.dot(away));
  vertexVelocities[i] += away.normalized() * (attenuated * time);
}

void MeshDeformer::UpdateVertex(std::size_t i, float time) {
  const Vec3 displacement = (displacedVertices[i] - originalVertices[i]) * uniformScale;
  const Vec3 pulled = vertexVelocities[i] - displacement * (springForce * time);
  vertexVelocities[i] = stilled(pulled * (1 - damping * time));
  // Velocity is measured at the object's scale, so it is divided back into local units.
  displacedVertices[i] += vertexVelocities[i] * (time / uniformScale);
}

void MeshDeformerInput::on_frame() {
  if (!pointer().held) return;
  const std::optional<RayHit> hit = raycast(pointer().position);
  if (MeshDeformer* deformer = hit ? hit->object.try_get<MeshDeformer>() : nullptr) {
    deformer->AddDeformingForce(hit->point + hit->normal * forceOffset, force);
  }
}

}  // namespace gloop
