/*
 * Keeps one spring for each mesh vertex. Presses change only the velocities; on_frame() turns
 * these into positions and writes them into the mesh by index, so the mesh must not lose vertices
 * after on_start().
 */
#include "play/anti_stress/jellyfier.h"

#include "engine/mesh/mesh_renderer.h"

namespace gloop {
namespace {

// The small sum keeps the push finite at zero distance: 5 / (0 + 0.005) = 1000.
constexpr JellyPress kCollisionDent{
    .pressure = 5, .targetElevation = 0.05f, .follow = 0, .maxFollow = 0, .aoe = 1, .sum = 0.005f};

}  // namespace

void Jellyfier::on_start() {
  for (int index = 0; const Vec3& vertex : object().get<MeshRenderer>().mesh.vertices) {
    jellyVertices.push_back({index++, vertex, vertex, {}});
  }
}

void Jellyfier::on_frame() {
  Mesh& mesh = object().get<MeshRenderer>().mesh;
  std::vector<Vec3>& currentMeshVertices = mesh.vertices;
  const float time = frame_time();
  for (JellyVertex& vertex : jellyVertices) {
    // Velocity comes first, then position, which keeps the springs steadier than the reverse
    // order.
    vertex.UpdateVelocity(bounceSpeed, time);
    vertex.Settle(stiffness, time);
    vertex.currentVertexPosition += vertex.currentVelocity * time;
    currentMeshVertices[vertex.vertexIndex] = vertex.currentVertexPosition;
  }
  // Bounds and normals describe the old shape until they are recalculated.
  mesh.recalculate_bounds();
  mesh.recalculate_normals();
}

void Jellyfier::ApplyPressureToPoint(Vec3 point, JellyPress press) {
  const Vec3 local = object().placement().local_point(point);
  const float time = frame_time();
  for (JellyVertex& vertex : jellyVertices) vertex.ApplyPressureToVertex(local, press, time);
}

void Jellyfier::on_collision(const Collision& collision) {
  if (controllable) ApplyPressureToPoint(collision.point, kCollisionDent);
}

}  // namespace gloop
