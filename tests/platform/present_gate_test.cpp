// Which frames a window presents: only those that would change what it shows.
#include "platform/window/present_gate.h"

#include "engine/draw/draw_list.h"
#include "platform/window/game_window.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Plays a small world one frame at a time, rebuilds the draw list after each and asks a gate
// whether that list is worth presenting. Gate and list outlive the single frame, so an answer
// depends on what was asked before. Tests about a change therefore settle first, then count frames
// from the change.
constexpr int kWidth = 960, kHeight = 640;

// A square of plain colour that lights up in the frame a finger comes down on it.
class Lamp : public Drawable {
 public:
  void on_frame() override {
    for (const Touch& touch : input().touches()) {
      // The touch is compared with the square as it is, without the lamp's placement, so the two
      // agree only while the lamp stands at the origin. A lit lamp stays lit: one touch changes
      // the picture once.
      if (touch.phase == TouchPhase::Began && kSquare.contains(touch.position)) lit_ = true;
    }
  }
  void draw(Painter& painter) const override {
    painter.quad({}, object().placement(), kSquare, lit_ ? rgb(0xffd040) : rgb(0x6040a0));
  }

 private:
  static constexpr Rect kSquare{-1, -1, 1, 1};
  bool lit_ = false;
};

// Plays a world frame by frame as the window does, and tells which frames it would present.
class PresentGateTest : public Stage {
 protected:
  PresentGateTest() {
    lamp = spawn("lamp").with<Lamp>();
    spawn("backdrop").at({0, 0, 1}).picture(Sprite("kit/backdrops/kitchen"), -1);
  }

  // The frames among the next `count` that are presented, counted from 1.
  std::vector<int> presented_over(int count, int width = kWidth) {
    std::vector<int> presented;
    for (int frame = 1; frame <= count; ++frame) {
      // The list has to be rebuilt after the world has moved and before the gate is asked, or the
      // answer would be about the frame before.
      frames(1);
      list_.rebuild();
      if (gate_.should_present(list_, width, kHeight, tells_all)) presented.push_back(frame);
    }
    return presented;
  }
  // Runs until the world is still and its picture shown.
  void settle() { presented_over(10); }

  Prop lamp;
  PresentGate gate_;
  DrawList list_;
  // Whether the list accounts for the whole picture. While it is false, the gate has to present
  // even frames whose lists are equal.
  bool tells_all = true;
};

TEST_F(PresentGateTest, AStillWorldPresentsOnlyItsFirstFrame) {
  EXPECT_THAT(presented_over(300), testing::ElementsAre(1));
}

TEST_F(PresentGateTest, ATouchIsShownInTheFrameItArrivesAndOnlyIfItChangesThePicture) {
  settle();
  input().finger_down(0, {3, 2});  // beside the lamp
  EXPECT_THAT(presented_over(30), testing::IsEmpty());
  input().finger_up(0);
  EXPECT_THAT(presented_over(1), testing::IsEmpty());
  input().finger_down(0, {0.5f, 0});
  EXPECT_THAT(presented_over(30), testing::ElementsAre(1));
}

TEST_F(PresentGateTest, ATweenPresentsEachOfItsStepsAndNothingAfter) {
  settle();
  lamp.move_to({2, 1, 0}, 0.5f);
  std::vector<int> moved;
  Vec3 last = lamp.position();
  std::vector<int> presented;
  for (int frame = 1; frame <= 60; ++frame) {
    const std::vector<int> now = presented_over(1);
    if (!now.empty()) presented.push_back(frame);
    // std::exchange hands back the position of the frame before while storing the new one. The
    // tween's half second gives 30 frames that move; the other 30 must stay quiet.
    if (lamp.position() != std::exchange(last, lamp.position())) moved.push_back(frame);
  }
  EXPECT_EQ(moved.size(), 30u);
  EXPECT_EQ(presented, moved);
}

TEST_F(PresentGateTest, WhatTheListDoesNotHoldPresentsAFrameOfItsOwn) {
  const Pixels grey{2, 2, std::vector<std::uint8_t>(16, 128)};
  lamp.spawn("made").picture(catalog::define_picture("made at run time", grey, {-1, -1, 1, 1}), 2);
  settle();
  const auto window_event = [&](Uint8 what) {
    return [&, what] {
      if (spoils_the_picture({.window = {.type = SDL_WINDOWEVENT, .event = what}})) {
        gate_.invalidate();
      }
    };
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<int> presented;
  } cases[] = {
      {"an expose", window_event(SDL_WINDOWEVENT_EXPOSED), {1}},
      {"a restore", window_event(SDL_WINDOWEVENT_RESTORED), {1}},
      {"the focus coming back", window_event(SDL_WINDOWEVENT_FOCUS_GAINED), {1}},
      {"the focus going", window_event(SDL_WINDOWEVENT_FOCUS_LOST), {}},
      {"the app coming back",
       [&] {
         if (spoils_the_picture({.type = SDL_APP_DIDENTERFOREGROUND})) gate_.invalidate();
       },
       {1}},
      {"new pixels for a picture made at run time",
       [&] {
         // Same name and same pixels: defining the picture again is enough to call for a frame.
         catalog::define_picture("made at run time", grey, {-1, -1, 1, 1});
       },
       {1}},
      {"an image effect", [&] { tells_all = false; }, {1, 2, 3}},
      {"its end", [&] { tells_all = true; }, {1}},
  };
  // The cases share one gate and run in order: the effect's case leaves tells_all false for the
  // next one to end.
  for (const auto& [what, change, presented] : cases) {
    change();
    EXPECT_EQ(presented_over(3), presented) << what;
  }
  EXPECT_THAT(presented_over(3, kWidth + 1), testing::ElementsAre(1)) << "a wider window";
}

}  // namespace
}  // namespace gloop
