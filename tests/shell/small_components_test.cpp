/*
 * These tests spawn a few small shell components by hand, let time run or send them messages, and
 * check what a child would see or hear. The first two start a whole trial on the Playroom scene,
 * while the rest use a bare stage and its own clock. Waits are chosen to land just before and just
 * after the moment a component should act, so changing a wait can empty a test of its meaning.
 */
#include "shell/small_components.h"

#include "routes/support/child.h"
#include "shell/activity_scene.h"
#include "shell/loading_scene.h"
#include "support/stage.h"

namespace gloop {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

TEST(Fps, ShowsTheFrameRateAndAPause) {
  Child child(Trial{"Playroom"});
  const Label& label = spawn("FPS").text("").with<Fps>().label();
  child.wait(1);
  EXPECT_EQ(label.text, "FPS :60");
  // A time scale of zero replaces the number with a word, so the label has to be refreshed even
  // while game time stands still.
  set_time_scale(0);
  child.wait(1);
  EXPECT_EQ(label.text, "Pause");
}

TEST(ActivityScene, ShowsOnlyTheChosenActivityUntilThePanelComesBack) {
  Child child(Trial{"Playroom"});
  for (const char* name : {"click-3", "click-4"}) spawn(name).sound(sfx("pop"));
  ActivityScene& scene = spawn("Activities").add<ActivityScene>();
  // Second starts inactive, so finding it after the message proves that it was switched on and not
  // merely left alone.
  scene.Allactivity = {spawn("First"), spawn("Second").inactive()};
  scene.ActivityPanel = spawn("Choices");

  // The number is a zero-based index into Allactivity: 1 picks Second, and First and the panel go
  // away.
  scene.object().send("ClickActivity", 1);
  EXPECT_TRUE(find("Second"));
  EXPECT_FALSE(find("First") || find("Choices"));
  scene.object().send("Menu");
  EXPECT_TRUE(find("Second") && find("Choices"));
}

class SmallComponents : public Stage {};

TEST_F(SmallComponents, AFadeScreenFadesBothOfItsPictures) {
  const Prop screen = spawn("Screen").with<FadeScreen>();
  const Prop outer = screen.spawn("Panel").spawn("LoadingImg").picture(Sprite("kit/star"));
  const Prop inner = outer.spawn("Image").picture(Sprite("kit/star"));
  for (const auto& [message, alpha] :
       {std::pair{"FadeOutLoadingScreen", 0.0f}, {"FadeInLoadingScreen", 1.0f}}) {
    // The number sent along is the length of the fade in seconds. With 2, the pictures must not be
    // at the final alpha after one second and must be exactly there after two.
    screen.send(message, 2);
    wait(1);
    EXPECT_NE(inner.sprite().alpha(), alpha);
    wait(1);
    EXPECT_EQ(outer.sprite().alpha(), alpha);
    EXPECT_EQ(inner.sprite().alpha(), alpha);
  }
}

TEST_F(SmallComponents, AToyColliderRemovesWhatFallsOnIt) {
  const Prop floor = spawn("Floor").at({0, -2}).box({9, 1}).with<Toycollider>();
  const Prop toy = spawn("Toy").box({1, 1});
  // The toy has to be moved by physics, or it would hang at the origin and never reach the floor
  // below.
  toy.add<Body>().kinematic = false;
  wait(1);
  EXPECT_FALSE(toy);
  EXPECT_TRUE(floor);
}

TEST_F(SmallComponents, RubberSqueaksOnlyWhenItIsLetGo) {
  const AudioSource& squeak = spawn("RubberSound").sound(sfx("boing")).audio();
  spawn("Duck").box({1, 1}).with<Rubbersound>();
  press({0, 0});
  EXPECT_FALSE(squeak.playing());
  lift();
  EXPECT_TRUE(squeak.playing());
}

TEST_F(SmallComponents, ACircleNamesItselfAfterHalfASecondOfContact) {
  spawn("Circle").trigger({1, 1}).with<CircleCollision>();
  spawn("Visitor").box({1, 1});
  wait(0.4f);
  // After 0.4 seconds the contact time is already being logged but the name is not; 0.2 seconds
  // more takes the contact to 0.6, past the half second.
  EXPECT_THAT(world.take_log(), AllOf(Contains("0.02"), Not(Contains("Circle"))));
  wait(0.2f);
  EXPECT_THAT(world.take_log(), Contains("Circle"));
}

}  // namespace
}  // namespace gloop
