#include "engine/physics/soft_body.h"
#include "kit/jellies.h"
#include "play/jelly/shapes.h"
#include "support/rings.h"
#include "support/stage.h"

namespace gloop {
namespace {

using JellyShapes = Stage;

TEST_F(JellyShapes, KeepTheirFormWhenRammedIntoWallsAndCorners) {
  add_jelly_room();
  for (const JellyShape& shape : jelly_shapes()) {
    SCOPED_TRACE(shape.picture.name());
    SoftBody& jelly = spawn("Jelly").add<SoftBody>(shape.picture, shape.outline);
    jelly.firmness = shape.firmness;
    wait(2);
    press(jelly.bounds().centre());
    ASSERT_TRUE(jelly.held());

    int crossed_frames = 0;
    for (int lunge = 0; lunge < 60; ++lunge) {
      move(kView.clamp(direction(random_float(0, 360)) * 9).xy());
      for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        crossed_frames += crosses_itself(jelly.ring());
      }
    }
    EXPECT_LT(crossed_frames, 12) << "of 2400";  // an ear may curl over for a frame or two
    lift();
    jelly.object().destroy();
    frames(1);
  }
}

}  // namespace
}  // namespace gloop
