/*
 * Starts tweens, clips and sounds on an otherwise empty stage, steps time forward by seconds or
 * frames, and compares the result with values that can be worked out by hand. Callbacks and clip
 * events are counted in an int that belongs to the test, so the count can be read even after its
 * component is gone.
 */
#include "support/stage.h"

namespace gloop {
namespace {

class Motion : public Stage {};

// Adds to a number owned by the test. As the handler of a clip event it also switches the clip
// off, so a looping clip halts itself at its first event.
class Counter : public Component {
 public:
  explicit Counter(int& count) : count_(&count) { handle("Stop", &Counter::stop); }
  void count() { ++*count_; }

 private:
  void stop() {
    count();
    object().clips().disable();
  }
  int* count_;
};

TEST_F(Motion, ATweenStartsAfterItsDelayAndTakesOverOnlyItsOwnValue) {
  const Prop jug = spawn("jug");
  jug.move_to({4, 4}, 2).ease(Ease::Linear);
  jug.move_y(0, 1).delay(1).ease(Ease::Linear);
  wait(1.5f);
  // After 1.5 s the first tween has x at 3. It had brought y to 2 when the second took over at 1
  // s, and half the way from 2 to 0 gives 1.
  EXPECT_THAT(jug.position(), IsNear(Vec3{3, 1}));
  wait(0.5f);
  EXPECT_EQ(jug.position(), (Vec3{4, 0}));

  for (int i = 0; i < 100; ++i) {
    jug.turn_to(static_cast<float>(i), 3);
    frames(1);
  }
  EXPECT_EQ(jug.node().tweens.size(), 1U);
}

TEST_F(Motion, OverlappingPunchesEndExactlyWhereTheyBegan) {
  const Prop pan = spawn("pan").scaled(0.7f);
  pan.punch_scale({0.2f, 0.2f}, 1, 1, 1).ease(Ease::Linear);
  wait(0.5f);
  EXPECT_NEAR(pan.scale().x, 0.9f, 0.01f);
  // This punch starts while the scale stands near 0.9. The end must still be 0.7, so it may not
  // take the swollen scale for its base.
  pan.punch_scale({0.3f, 0.3f}, 1).ease(Ease::InOutBack);
  wait(1);
  EXPECT_EQ(pan.scale(), (Vec3{0.7f, 0.7f, 1}));
}

// Vibrato counts the swings of the whole punch, however long it lasts: a punch of N swings turns
// back N - 1 times before it comes home.
TEST_F(Motion, APunchSwingsAsOftenAsItsVibratoSaysWhateverItsLength) {
  struct Case {
    float time;
    int vibrato;
    int turns;
  };
  // The last case stands apart: even a single swing has to turn once to come home.
  for (const Case& punch : {Case{2, 10, 9}, Case{0.5f, 4, 3}, Case{1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << punch.time << " s, vibrato " << punch.vibrato);
    const Prop bell = spawn("bell");
    bell.punch_scale({0.3f, 0.3f}, punch.time, punch.vibrato);
    int turns = 0;
    float last = 1, direction = 0;
    for (int frame = 0; frame < static_cast<int>(punch.time * 60) + 2; ++frame) {
      frames(1);
      const float step = bell.scale().x - last;
      if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) ++turns;
      if (step != 0) direction = step;
      last = bell.scale().x;
    }
    EXPECT_EQ(turns, punch.turns);
    EXPECT_EQ(bell.scale(), (Vec3{1, 1, 1}));
  }
}

TEST_F(Motion, APunchWithNoEaseNamedTakesTheDefaultEase) {
  const Prop plain = spawn("plain"), out_quad = spawn("out_quad"), linear = spawn("linear");
  plain.punch_scale({0.3f, 0.3f}, 1, 4);
  out_quad.punch_scale({0.3f, 0.3f}, 1, 4).ease(Ease::OutQuad);
  linear.punch_scale({0.3f, 0.3f}, 1, 4).ease(Ease::Linear);
  bool differs_from_linear = false;
  for (int frame = 0; frame < 60; ++frame) {
    frames(1);
    EXPECT_EQ(plain.scale(), out_quad.scale());
    differs_from_linear |= std::abs(plain.scale().x - linear.scale().x) > 0.01f;
  }
  EXPECT_TRUE(differs_from_linear);
}

TEST_F(Motion, JumpsPathsTurnsAndLoopsPassWhereTheyShould) {
  const Prop hop = spawn("hop"), walk = spawn("walk"), turn = spawn("turn").turned(350);
  const Prop sway = spawn("sway"), steady = spawn("steady");
  hop.jump_to({2, 0}, 1, 2);
  walk.follow_path({{1, 0}, {1, 3}}, 2);
  turn.turn_to(10, 2).ease(Ease::Linear);
  sway.move_x(1, 0.8f).ease(Ease::Linear).loops(kForever, Loop::Yoyo);
  steady.move_x(10, 2).by_speed().ease(Ease::Linear);
  wait(1);
  // Halfway through, the path of 4 units has covered 2 and stands at {1, 1}. The turn from 350 to
  // 10 takes the short way through 0. The sway is 0.2 s into its 0.8 s return, at 0.75. By speed,
  // the 2 means units per second, so x is 2 and not 5.
  EXPECT_THAT(hop.position(), IsNear(Vec3{1, 1}));
  EXPECT_THAT(walk.position(), IsNear(Vec3{1, 1}));
  EXPECT_NEAR(turn.angle(), 0, 0.01f);
  EXPECT_THAT(sway.position(), IsNear(Vec3{0.75f, 0}));
  EXPECT_THAT(steady.position(), IsNear(Vec3{2, 0}));
}

TEST_F(Motion, ACallbackOutlivesItsComponentButNotItsTarget) {
  int count = 0;
  const Prop item = spawn("item"), other = spawn("other");
  Counter& counter = item.add<Counter>(count);
  item.move_x(1, 0.5f).on_complete(&counter, &Counter::count);
  other.move_x(1, 0.5f).on_complete(&counter, &Counter::count);
  counter.remove();
  other.destroy();
  wait(1);
  EXPECT_EQ(count, 1);
}

TEST_F(Motion, AClipHoldsWhileSwitchedOffAndSendsItsEventOnceALap) {
  int count = 0;
  const Prop mix = spawn("mix").with<Counter>(count).clip(
      Clip(1).looping().track(Channel::X, {{0, 0}, {1, 6}}, Ease::Linear).event(1, "Stop"));
  wait(0.5f);
  mix.clips().disable();
  wait(1);
  EXPECT_NEAR(mix.position().x, 3, 0.01f);
  for (const int lap : {1, 2}) {
    // Each enabling runs on to the event at 1 s, whose handler disables the clip again. Without
    // that, three seconds would hold several laps.
    mix.clips().enable();
    wait(3);
    EXPECT_EQ(count, lap);
  }
}

TEST_F(Motion, ASoundPlaysForItsLengthAndWaitsWhilePaused) {
  AudioSource& source = spawn("pour").sound(sfx("pour_water")).audio();
  source.play();
  wait(source.clip.length() - 0.2f);
  source.pause();
  wait(1);
  source.play();
  // After the pause 0.2 s of sound remain: 0.1 s leaves it playing, and 0.2 s more takes it past
  // its end.
  wait(0.1f);
  EXPECT_TRUE(source.playing());
  wait(0.2f);
  EXPECT_FALSE(source.playing());
  EXPECT_TRUE(current_voices().empty());
}

}  // namespace
}  // namespace gloop
