#include <gtest/gtest.h>

#include "platform/window/controls.h"
#include "platform/window/frame_clock.h"

namespace gloop {
namespace {

// A window of 1360 x 640: the view, and a bar of 200 on either side.
class ControlsTest : public testing::Test {
 protected:
  ControlsTest() { controls_.set_window_size(1360, 640); }

  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    if (type == SDL_MOUSEMOTION) {
      controls_.handle({.motion = {.type = type, .which = which, .x = x, .y = y}});
    } else {
      controls_.handle(
          {.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
  }
  void key(Uint32 type, SDL_Keycode code) {
    controls_.handle({.key = {.type = type, .keysym = {.sym = code}}});
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    controls_.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }

  // Where the fingers are that are down in the next frame.
  void expect_fingers(std::vector<Vec2> wanted) {
    input_.begin_frame();
    std::vector<Touch> down = input_.touches();
    std::erase_if(down, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    ASSERT_EQ(down.size(), wanted.size());
    for (std::size_t i = 0; i < down.size(); ++i) {
      EXPECT_LT((down[i].position - wanted[i]).length(), 0.01f) << "finger " << i;
    }
  }

  Input input_;
  Controls controls_{input_};
};

TEST_F(ControlsTest, MapsTheLetterboxAndKeepsFingersInTheView) {
  mouse(SDL_MOUSEBUTTONDOWN, 780, 120);
  expect_fingers({{1, 2}});
  mouse(SDL_MOUSEMOTION, 20, 320);
  expect_fingers({{-4.8f, 0}});
  controls_.set_window_size(480, 1000);
  mouse(SDL_MOUSEMOTION, 289, 549);
  expect_fingers({{0.99f, -0.99f}});
}

TEST_F(ControlsTest, ShiftMirrorsTheMouseWhileBothAreDown) {
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  expect_fingers({});
  mouse(SDL_MOUSEBUTTONDOWN, 780, 120);
  expect_fingers({{1, 2}, {-1, 2}});
  EXPECT_TRUE(input_.touches().back().from_mouse);
  mouse(SDL_MOUSEMOTION, 880, 320);
  expect_fingers({{2, 0}, {-2, 0}});
  key(SDL_KEYUP, SDLK_LSHIFT);
  expect_fingers({{2, 0}});
  key(SDL_KEYDOWN, SDLK_RSHIFT);
  expect_fingers({{2, 0}, {-2, 0}});
  mouse(SDL_MOUSEBUTTONUP, 880, 320);
  expect_fingers({});
}

TEST_F(ControlsTest, TouchesCountOnceAndLiftWhenTheFocusGoes) {
  finger(SDL_FINGERDOWN, 9000000001, 0.5f, 0.5f);
  mouse(SDL_MOUSEBUTTONDOWN, 680, 320, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f);
  expect_fingers({{0, 0}, {0, 1.6f}});
  controls_.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f);
  expect_fingers({});
}

TEST(FrameClockTest, DealsSixtyFramesASecondOnAnyDisplayAndForgetsAStall) {
  using namespace std::chrono_literals;
  for (int refresh_rate : {24, 50, 60, 75, 144}) {
    const FrameClock::Clock::time_point start;
    FrameClock clock(start);
    clock.take_frames(start);
    int frames = 0;
    for (int picture = 1; picture <= 10 * refresh_rate; ++picture) {
      frames += clock.take_frames(start + picture * 1'000'000'000ns / refresh_rate);
    }
    EXPECT_EQ(frames, 600) << refresh_rate;
    EXPECT_EQ(clock.take_frames(start + 1h), FrameClock::kMostFramesAtOnce);
    EXPECT_EQ(clock.take_frames(clock.next_frame()), 1);
  }
}

}  // namespace
}  // namespace gloop
