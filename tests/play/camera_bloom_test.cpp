#include "play/glow/camera_bloom.h"

#include <fmt/core.h>

#include <array>

#include "engine/mesh/mesh_renderer.h"
#include "engine/widgets/plate.h"
#include "platform/snapshot.h"
#include "play/meshes/cube_sphere.h"
#include "support/stage.h"

namespace gloop {
namespace {

class PassRecorder : public ImagePasses {
 public:
  std::vector<std::string> passes;
  int taken = 0;

  Image take_temporary(int width, int height) override { return {++taken, width, height}; }
  void release(Image /*temporary*/) override { --taken; }
  void blit(Image source, Image target, const ImageMaterial& /*material*/, int pass) override {
    passes.push_back(
        fmt::format("{}: {} to {}x{}", pass, source.width, target.width, target.height));
  }
};

TEST(CameraBloomTest, GoesDownAndUpAgainAndMixesWithTheSource) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"0: 1001 to 250x150", "3: 1001 to 1001x603"}},
      {3,
       {"0: 1001 to 250x150", "1: 250 to 125x75", "1: 125 to 62x37", "2: 62 to 124x74",
        "2: 124 to 248x148", "3: 1001 to 1001x603"}}};
  for (const auto& [iterations, expected] : cases) {
    CameraBloom bloom;
    bloom.blurIterations = iterations;
    PassRecorder recorder;
    bloom.on_render_image(recorder, {0, 1001, 603}, {-1, 1001, 603});
    EXPECT_EQ(recorder.passes, expected);
    EXPECT_EQ(recorder.taken, 0);
  }
}

class LightTest : public Stage {
 protected:
  LightTest() { camera().background = rgb(0); }

  // Red, green, blue.
  std::array<int, 3> color_at(Vec2 view) {
    frames(1);
    snapshot_.draw();
    const Vec2 p = to_pixels({view.x, -view.y});
    const auto first = snapshot_.pixels().begin() +
                       (static_cast<int>(p.y) * Snapshot::kWidth + static_cast<int>(p.x)) * 4;
    return {first[0], first[1], first[2]};
  }
  int green_at(Vec2 view) { return color_at(view)[1]; }

  Snapshot snapshot_;
};

TEST_F(LightTest, OnlyBrightThingsGlowAndOnlyWhileTheBloomIsOn) {
  spawn("bright").at({-2, 1.5f}).with<Plate>(Rect{-1, -1, 1, 1}, kWhite);
  spawn("dim").at({2, 1.5f}).with<Plate>(Rect{-1, -1, 1, 1}, rgb(0x303030));
  CameraBloom& bloom = camera().object().add<CameraBloom>();
  EXPECT_GT(green_at({-0.95f, 1.5f}), 20);
  EXPECT_EQ(green_at({0.95f, 1.5f}), 0);
  EXPECT_EQ(green_at({2, 1.5f}), 0x30);
  bloom.disable();
  EXPECT_EQ(green_at({-0.95f, 1.5f}), 0);
}

// The glow of a red thing is red, wherever it is. Software GL's fast path, which would take the mix
// at an intensity of 1, blends wrongly in some parts of the view, and there it loses the glow.
TEST_F(LightTest, AGlowHasTheColourOfWhatGlows) {
  const Vec2 places[] = {{-3, -2}, {-3, 2}, {3, -2}, {3, 2}, {0, 0}};
  for (const Vec2 at : places)
    spawn("red").at(at).with<Plate>(Rect{-0.6f, -0.6f, 0.6f, 0.6f}, rgb(0xff2000));
  camera().object().add<CameraBloom>().intensity = 1;
  for (const Vec2 at : places) {
    const auto [red, green, blue] = color_at(at + Vec2{0.65f, 0});
    EXPECT_GT(red, 30) << at.x << ", " << at.y;
    EXPECT_LE(std::max(green, blue), 2) << at.x << ", " << at.y;
  }
}

TEST_F(LightTest, AMeshIsLitFromTheTopLeftAndADentTheOtherWayRound) {
  Mesh& mesh = spawn("ball").add<MeshRenderer>(Surface{}, 0, cube_sphere(24, 2)).mesh;
  const Vec2 top_left{-0.5f, 0.6f};
  EXPECT_GT(green_at(top_left), green_at(-top_left) + 10);
  for (Vec3& vertex : mesh.vertices) vertex.z = std::max(vertex.z, -3.2f - vertex.z);
  mesh.recalculate_normals();
  EXPECT_GT(green_at(-top_left), green_at(top_left) + 10);
}

}  // namespace
}  // namespace gloop
