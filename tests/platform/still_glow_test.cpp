// A glow over a picture that does not change gives the same picture: the window presents it once.
#include <functional>

#include "engine/widgets/plate.h"
#include "platform/gl/renderer.h"
#include "platform/gl/texture.h"
#include "platform/snapshot.h"
#include "platform/window/present_gate.h"
#include "play/glow/camera_bloom.h"
#include "support/stage.h"

namespace gloop {
namespace {

constexpr int kWidth = 960, kHeight = 640;

// Draws frame by frame as the window does.
class StillGlowTest : public Stage {
 protected:
  StillGlowTest() { spawn("bright").with<Plate>(Rect{-1, -1, 1, 1}, kWhite); }

  // How many of the next `count` frames are presented.
  int presented_over(int count) {
    int presented = 0;
    for (int frame = 0; frame < count; ++frame) {
      frames(1);
      const DrawList& list = renderer_.prepare(viewport_.density());
      if (gate_.should_present(list, kWidth, kHeight, renderer_.list_tells_all())) {
        renderer_.paint(viewport_);
        ++presented;
      }
    }
    return presented;
  }

  Snapshot context_;  // for its GL
  gl::RenderTarget target_{gl::make_color_texture(kWidth, kHeight)};
  gl::Viewport viewport_{target_.framebuffer(), 0, 0, kWidth, kHeight};
  gl::Renderer renderer_;
  PresentGate gate_;
};

TEST_F(StillGlowTest, AStillGlowIsPresentedOnceAndAgainOnlyWhenItChanges) {
  EXPECT_EQ(presented_over(30), 1);
  CameraBloom& bloom = camera().object().add<CameraBloom>();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"switched on", [] {}},
      {"a setting", [&] { bloom.threshold = 0.5f; }},
      {"switched off", [&] { bloom.disable(); }},
      {"on again", [&] { bloom.enable(); }}};
  // The frame of the change, which the list alone does not tell, and the next, which the window
  // then keeps as the one shown.
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_EQ(presented_over(30), 2) << change;
  }
}

}  // namespace
}  // namespace gloop
