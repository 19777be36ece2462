/*
 * A button and a listening component are set up side by side, and the tests compare the exact list
 * of messages that fingers on the button cause. The frame counts matter, because the button rests
 * for a while after a click and needs some frames to return to full size.
 */
#include "shell/touch_button.h"

#include "support/stage.h"

namespace gloop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Listener : public Component {
 public:
  Listener() {
    handle("Down", &Listener::down);
    handle("Up", &Listener::up);
  }
  std::vector<std::string> heard;

 private:
  void down(int number) { heard.push_back("down " + std::to_string(number)); }
  void up(int number) { heard.push_back("up " + std::to_string(number)); }
};

class SceneButton : public Stage {
 protected:
  SceneButton() {
    // Up is the message for the release and 7 the number sent with both messages; the message for
    // the press is set separately through TouchDown.
    button.add<TouchButton>(listener.object(), "Up", 7).TouchDown = "Down";
    frames(1);
  }
  void tap() {
    press({});
    lift();
    frames(8);
  }

  Listener& listener = spawn("listener").add<Listener>();
  Prop button = spawn("button").box({1, 1});
};

TEST_F(SceneButton, ClicksOnceEvenWhileTimeStandsStillAndThenRestsAMoment) {
  set_time_scale(0);
  tap();
  tap();
  // The second tap starts only eight frames after the first was lifted and is ignored. After ten
  // more frames a tap is taken again, which brings the list to four.
  EXPECT_THAT(listener.heard, ElementsAre("down 7", "up 7"));
  EXPECT_EQ(button.scale(), (Vec3{1, 1, 1}));
  frames(10);
  tap();
  EXPECT_EQ(listener.heard.size(), 4U);
}

TEST_F(SceneButton, SlidingOffSendsNoReleaseAndSlidingOnIsNoPress) {
  press({});
  frames(5);
  move({2, 0});
  frames(5);
  lift();
  // The button reaches half a unit from its centre, so a finger landing at 2 misses it, and
  // sliding onto it afterwards must send nothing.
  press({2, 0});
  move({});
  lift();
  frames(10);
  EXPECT_THAT(listener.heard, ElementsAre("down 7"));
  EXPECT_EQ(button.scale(), (Vec3{1, 1, 1}));
}

TEST_F(SceneButton, TakesNoPressThroughANearerCollider) {
  spawn("lid").at({0, 0, -1}).box({2, 2});
  tap();
  EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(SceneButton, RecoversWhenHiddenInTheMiddleOfAPress) {
  press({});
  frames(5);
  button.deactivate();
  lift();
  button.activate();
  tap();
  // The first press never gets its release because the button was hidden, and the next tap must
  // still send a full pair.
  EXPECT_THAT(listener.heard, ElementsAre("down 7", "down 7", "up 7"));
  EXPECT_EQ(button.scale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace gloop
