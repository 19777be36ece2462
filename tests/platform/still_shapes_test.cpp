#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/mesh/mesh_renderer.h"
#include "engine/widgets/plate.h"
#include "kit/orders.h"
#include "kit/stage.h"
#include "platform/snapshot.h"
#include "play/meshes/cube_sphere.h"
#include "support/stage.h"

namespace gloop {
namespace {

// The most that one byte of the two pictures differs by.
int largest_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    largest = std::max(largest, std::abs(a[i] - b[i]));
  }
  return largest;
}

class StillShapesTest : public Stage {
 protected:
  std::vector<std::uint8_t> drawn() {
    snapshot_.draw();
    return snapshot_.pixels();
  }

  Snapshot snapshot_;
};

// A lit ball is drawn triangle by triangle when it is new, and from the pixels kept of it while it
// stands still; its outline blends over a plate and over the background either way.
TEST_F(StillShapesTest, AStillBallDrawnFromItsKeptPixelsLooksAsItsTrianglesDo) {
  camera().background = rgb(0x203040);
  spawn("behind").at({1.5f, 0.5f}).with<Plate>(Rect{-1, -1, 1, 1}, rgb(0xf0a020));
  MeshRenderer& ball = spawn("ball").add<MeshRenderer>(Surface{}, 1, cube_sphere(24, 2));
  frames(1);
  std::vector<std::uint8_t> before = drawn();
  EXPECT_LE(largest_difference(drawn(), before), 2);
  EXPECT_LE(largest_difference(drawn(), before), 2);

  // A dent turns other triangles to the camera; a tint keeps them all and changes their colour.
  const std::function<void()> changes[] = {[&] {
                                             for (Vec3& vertex : ball.mesh.vertices)
                                               vertex.z = std::max(vertex.z, -3.2f - vertex.z);
                                             ball.mesh.recalculate_normals();
                                           },
                                           [&] { ball.color = rgb(0xff9090); }};
  for (const auto& change : changes) {
    change();
    frames(1);
    const std::vector<std::uint8_t> after = drawn();
    EXPECT_GT(largest_difference(after, before), 40);
    EXPECT_LE(largest_difference(drawn(), after), 2);
    before = after;
  }
}

// A backdrop that stands still is copied from its kept pixels, which are exactly those that it
// draws, until it changes.
TEST_F(StillShapesTest, AStillBackdropIsCopiedExactlyUntilItChanges) {
  constexpr Folder art{"play/glow"};
  const Prop backdrop = add_backdrop(art("day"));
  spawn("cloud").at({1, 1}).with<Plate>(Rect{-1, -0.5f, 1, 0.5f}, rgb(0xf0f0f0));
  frames(1);
  const std::vector<std::uint8_t> day = drawn();
  EXPECT_EQ(drawn(), day);  // drawn into its picture, and copied
  EXPECT_EQ(drawn(), day);  // copied

  backdrop.picture(art("night"), order::kBackdrop);
  frames(1);
  const std::vector<std::uint8_t> night = drawn();
  EXPECT_GT(largest_difference(night, day), 100);
  EXPECT_EQ(drawn(), night);
  EXPECT_EQ(drawn(), night);
}

}  // namespace
}  // namespace gloop
