#include "kit/hints.h"

#include "kit/stage.h"
#include "support/stage.h"

namespace gloop {
namespace {

class Hints : public Stage {};

// A hesitating child is shown what to do, but a child who is at work is left alone: a finger held
// still on the thing, or one that moves anywhere, keeps the hand away however long it lasts.
TEST_F(Hints, TheHandNeverShowsWhileAFingerIsAtWork) {
  const Prop jar = spawn("Jar").picture(kKit("hint_hand"), 1).at({-1, 0}).touch_box();
  jar.add<Touchable>();
  guide(jar, Gesture::tap());
  const auto hand_shows = [] { return find("Coach").sprite().enabled(); };
  constexpr int kLongWhile = 300;  // frames, four times the hand's patience

  press({-1, 0});
  for (int frame = 0; frame < kLongWhile; ++frame) {
    frames(1);
    ASSERT_FALSE(hand_shows()) << "a finger held on the jar, frame " << frame;
  }
  lift();
  press({2, 2});
  for (int frame = 0; frame < kLongWhile; ++frame) {
    move({2 + 0.01f * static_cast<float>(frame % 2), 2});
    ASSERT_FALSE(hand_shows()) << "a finger moving about, frame " << frame;
  }
  lift();
  wait(2);
  EXPECT_TRUE(hand_shows()) << "once the child hesitates";
}

}  // namespace
}  // namespace gloop
