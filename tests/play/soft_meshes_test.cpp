#include <cmath>
#include <set>

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "play/anti_stress/jellyfier.h"
#include "play/meshes/cube_sphere.h"
#include "play/meshes/mesh_deformer.h"
#include "play/meshes/rounded_cube.h"
#include "routes/support/child.h"
#include "support/stage.h"

namespace gloop {
namespace {

class SoftMeshTest : public Stage {
 protected:
  static const Mesh& mesh_of(const Object& object) { return object.get<MeshRenderer>().mesh; }
};

TEST_F(SoftMeshTest, GeneratorsGiveClosedSurfacesThatFaceOutwards) {
  const auto shape = [] { return spawn("shape").with<MeshRenderer>(); };
  const std::pair<Object, std::size_t> cases[] = {{shape().with<CubeSphere>(1, 2), 8},
                                                  {shape().with<CubeSphere>(2, 1), 26},
                                                  {shape().with<CubeSphere>(7, 0.5f), 296},
                                                  {shape().with<RoundedCube>(6, 5, 4, 2), 150}};
  frames(1);
  for (const auto& [object, vertex_count] : cases) {
    const Mesh& mesh = mesh_of(object);
    EXPECT_EQ(mesh.vertices.size(), vertex_count);
    std::set<std::pair<int, int>> edges;
    for (const std::vector<Triangle>& triangles : mesh.sub_meshes) {
      for (const auto& [a, b, c] : triangles) {
        edges.insert({{a, b}, {b, c}, {c, a}});
        const Vec3 corner = mesh.vertices[a];
        const Vec3 outwards = (mesh.vertices[b] - corner).cross(mesh.vertices[c] - corner);
        ASSERT_GT(outwards.dot(corner - mesh.bounds.centre), 0);
        ASSERT_GT(outwards.dot(mesh.normals[a]), 0);
      }
    }
    // Closed and without a hole: each edge is run once in each direction, and Euler's rule holds.
    EXPECT_EQ(edges.size(), 6 * (vertex_count - 2));
    for (const auto& [from, to] : edges) ASSERT_TRUE(edges.contains({to, from}));
  }
}

TEST_F(SoftMeshTest, RaysMeetTheSurfaceThatIsDrawn) {
  const Prop cube = spawn("cube").at({-4, -2}).with<MeshRenderer>().with<RoundedCube>(4, 4, 4, 1);
  spawn("ball").at({2.5f, 0}).with<MeshCollider>(cube_sphere(16, 2));
  frames(1);
  const struct {
    Vec2 view;
    float z;
    Vec3 normal;
  } cases[] = {{{-2, 0}, 0, {0, 0, -1}},
               {{-2, 1.6f}, 0.2f, {0, 0.6f, -0.8f}},
               {{-3.6f, 0}, 0.2f, {-0.6f, 0, -0.8f}},
               {{2.5f, 0}, -2, {0, 0, -1}},
               {{3.7f, 0}, -1.6f, {0.6f, 0, -0.8f}}};
  for (const auto& [view, z, normal] : cases) {
    const std::optional<RayHit> hit = raycast(view);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, z, 0.03f);
    EXPECT_GT(hit->normal.dot(normal), 0.99f);
  }
  EXPECT_FALSE(raycast({-3.9f, 1.9f}));  // the corners of the boxes around them
  EXPECT_FALSE(raycast({4.3f, 1.8f}));
  EXPECT_EQ(collider_at({-3.6f, -1.6f, 2}), cube);  // inside an edge that runs along z
}

TEST_F(SoftMeshTest, ADeformerDentsAlikeAtAnyScale) {
  camera().object().add<MeshDeformerInput>();
  const auto dent_at_scale = [&](float scale) {
    const Prop ball = spawn("ball").with<MeshRenderer>().with<CubeSphere>(4, 2 / scale);
    ball.with<MeshDeformer>().set_scale({scale, scale, scale});
    press({0, 0});
    wait(4);
    const Vec3 under_finger = mesh_of(ball).vertices.at(2 * 16 + 2) * scale;
    ball.destroy();
    lift();
    return under_finger;
  };
  // At rest, the spring's 20 d balances the force of 10 / (1 + (d + 0.1)^2).
  EXPECT_THAT(dent_at_scale(1), IsNear(Vec3{0, 0, -2 + 0.4f}));
  EXPECT_THAT(dent_at_scale(2), IsNear(Vec3{0, 0, -2 + 0.4f}));
}

TEST(JellyVertexTest, APressPushesAwayAndInwardsAndDrawsOnOnlyBelowItsLimit) {
  const struct {
    Vec3 point;
    float limit;
    Vec3 velocity;
  } cases[] = {{{1, 0, 0}, 9, {0, 0, 5}},  // right on the vertex
               {{1, -2, 0}, 0.25f, {0, 0.4f, 1}},
               {{1, -2, 0}, 0.26f, {0.25f, 0.4f, 1}}};
  for (const auto& [point, limit, velocity] : cases) {
    JellyVertex vertex{0, {0, 0, 1}, {1, 0, 0}, {}};
    vertex.ApplyPressureToVertex(point, {10, 0.5f, 0.5f, limit, 2, 1}, 0.1f);
    EXPECT_THAT(vertex.currentVelocity, IsNear(velocity));
  }
}

TEST(JellyVertexTest, FadePowerIsPowWhetherTheExponentIsWholeOrNot) {
  for (const float exponent : {0.0f, 1.0f, 2.0f, 4.4f, 5.0f, 6.0f, 8.0f, 9.0f, 0.5f}) {
    for (const float r : {0.0f, 0.003f, 0.25f, 1.0f, 1.7f, 4.2f}) {
      const float expected = std::pow(r, exponent);
      EXPECT_NEAR(fade_power(r, exponent), expected, 1e-6f * expected) << r << "^" << exponent;
    }
  }
}

TEST(AntiStressSlime, SettlesAfterAMinuteUnderTenFingers) {
  Child child(Trial{"0.AntiStress"});
  const Mesh& mesh = find("Slime").get<MeshRenderer>().mesh;
  const std::vector<Vec3> rest = mesh.vertices;
  const auto all_within = [&](float reach) {
    return std::ranges::equal(mesh.vertices, rest,
                              [&](Vec3 a, Vec3 b) { return (a - b).length() < reach; });
  };
  input().finger_down(9, {});
  for (int finger = 0; finger < 9; ++finger) child.down(finger, direction(40.0f * finger) * 0.2f);
  child.wait(60);
  EXPECT_TRUE(all_within(3));
  input().lift_all_fingers();
  child.wait(6);
  EXPECT_TRUE(all_within(0.001f));
}

}  // namespace
}  // namespace gloop
