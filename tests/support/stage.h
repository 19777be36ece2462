#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/engine.h"

namespace gloop {

// A fixture with a running world and an empty scene. A step failure that the test has not taken
// from the world fails it.
class Stage : public ::testing::Test {
 protected:
  explicit Stage(std::vector<SceneEntry> scenes = {{"Stage", [] {}}, {"Other", [] {}}})
      : world(std::move(scenes), 1) {
    catalog::open(GLOOP_BUILD_DIR "/assets");
    world.start();
  }
  ~Stage() override { EXPECT_THAT(world.take_failures(), ::testing::IsEmpty()); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.tick();
  }
  void wait(float time) { frames(static_cast<int>(std::lround(time * kFramesPerSecond))); }

  // Each of these takes one frame.
  void press(Vec2 at, int finger = 0) {
    input().finger_down(finger, at);
    frames(1);
  }
  void move(Vec2 to, int finger = 0) {
    input().finger_move(finger, to);
    frames(1);
  }
  void lift(int finger = 0) {
    input().finger_up(finger);
    frames(1);
  }

  World world;
};

inline void PrintTo(const Vec3& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

MATCHER_P(IsNear, expected, "") { return (Vec3(arg) - Vec3(expected)).length() < 0.002f; }

}  // namespace gloop
