/*
 * Exercises objects, components, sequences, transforms, scenes and touch input on a test stage.
 * Components note what happens to them, the test steps whole frames and then compares the notes.
 * Destruction, scene changes and finger events take effect as frames run, so the frames between a
 * request and its check are part of each test.
 */
#include "support/stage.h"

namespace gloop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Objects : public Stage {};

// Writes its life into a diary owned by the test, while sum mixes the frames run with the amounts
// sent to "Add". A copy keeps the same diary pointer, so original and copy write to one list.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& diary) : diary_(&diary) {
    handle("Add", &Probe::add);
    handle("Count", &Probe::count);
  }
  Object inside, outside;
  int sum = 0;

  void on_create() override { diary_->push_back("create"); }
  void on_start() override { diary_->push_back("start"); }
  void on_frame() override { ++sum; }

  Sequence count(int times) {
    for (int i = 0; i < times; ++i) co_await note_after(0.1f);
  }
  Sequence stumble() {
    co_await next_frame();
    find("nobody").hide();
    diary_->push_back("unreachable");
  }

 private:
  void add(int amount) { sum += amount; }
  Sequence note_after(float time) {
    co_await seconds(time);
    diary_->push_back(std::to_string(frame_count()));
  }
  std::vector<std::string>* diary_;
};

TEST_F(Objects, AreFoundInHierarchyOrderWhileActiveAndGoAtTheEndOfTheFrame) {
  const Prop stage = spawn("stage");
  const Prop first = stage.spawn("next");
  const Prop second = spawn("next");
  EXPECT_EQ(find("next"), first);
  stage.deactivate();
  EXPECT_EQ(find("next"), second);

  second.destroy();
  EXPECT_TRUE(second);
  frames(1);
  // The new object may take over the freed slot, and the old handle must not be mistaken for a
  // handle to it.
  spawn("reuses the slot");
  EXPECT_FALSE(second);
  EXPECT_THROW(second.name(), StepFailure);
  find("next").destroy();  // removing what is absent does nothing
}

TEST_F(Objects, ACopyPointsIntoItselfAndHasItsOwnHandlers) {
  std::vector<std::string> diary;
  const Prop original = spawn("ball").as_template();
  Probe& probe = original.add<Probe>(diary);
  probe.inside = original.spawn("dot");
  probe.outside = spawn("goal");

  const Object copy = original.copy_at({1, 2});
  EXPECT_FALSE(find("ball"));
  EXPECT_EQ(copy.get<Probe>().inside, copy.child("dot"));
  EXPECT_EQ(copy.get<Probe>().outside, find("goal"));
  copy.send("Add", 7);
  frames(1);
  // One frame adds 1 to the 7 that were sent. The template stays at 0 and the shared diary holds a
  // single create and start, so the template neither ran nor received the message.
  EXPECT_EQ(copy.get<Probe>().sum, 8);
  EXPECT_EQ(probe.sum, 0);
  EXPECT_THAT(diary, ElementsAre("create", "start"));
  EXPECT_THROW(copy.send("Unknown"), StepFailure);
}

TEST_F(Objects, SequencesKeepTimeAndStopWithTheirComponentUnlessRunOnTheScene) {
  std::vector<std::string> off, gone, on_scene;
  Probe& switched_off = spawn("a").add<Probe>(off);
  Probe& removed = spawn("b").add<Probe>(gone);
  Probe& destroyed = spawn("c").add<Probe>(on_scene);
  find("a").send("Count", 2);
  removed.run(removed.count(2));
  destroyed.run_on_scene(destroyed.count(2));
  frames(6);
  switched_off.disable();
  removed.remove();
  find("c").destroy();
  frames(20);
  // A wait of 0.1 s is 6 frames, so two of them end in frames 6 and 12. Disabling stops on_frame,
  // which leaves sum at 6, but not the sequence. Removal ends the sequence, unless it runs on the
  // scene, where it outlasts even its object.
  EXPECT_THAT(off, ElementsAre("create", "start", "6", "12"));
  EXPECT_THAT(gone, ElementsAre("create", "start", "6"));
  EXPECT_EQ(on_scene, off);
  EXPECT_EQ(switched_off.sum, 6);
}

// Starts a sequence and a delayed call, each with the same wait, in one frame of its choosing.
class Waiter : public Component {
 public:
  Waiter(int frame, float wait) : frame_(frame), wait_(wait) {}
  std::vector<int> ends;  // the frames in which the waits ended

  void on_frame() override {
    if (frame_count() != frame_) return;
    run(wait_once());
    call_after(wait_, [this] { ends.push_back(frame_count()); });
  }

 private:
  Sequence wait_once() {
    co_await seconds(wait_);
    ends.push_back(frame_count());
  }
  int frame_;
  float wait_;
};

TEST_F(Objects, AWaitShorterThanAFrameLastsOneWholeFrame) {
  for (const float wait : {0.0f, 1e-5f, 0.001f, 0.5f / kFramesPerSecond}) {
    const int start = frame_count() + 1;
    const Waiter& waiter = spawn("waiter").add<Waiter>(start, wait);
    // Three frames are enough to catch a wait that ends too late. Both the sequence and the
    // delayed call must note the frame right after the one they began in.
    frames(3);
    EXPECT_THAT(waiter.ends, ElementsAre(start + 1, start + 1)) << "a wait of " << wait << " s";
  }
}

TEST_F(Objects, AFailedStepIsReportedByNameAndTheRestRunsOn) {
  std::vector<std::string> diary;
  Probe& probe = spawn("cup").add<Probe>(diary);
  probe.run(probe.stumble());
  frames(3);
  EXPECT_THAT(world.take_failures(),
              ElementsAre(HasSubstr("Probe on \"cup\": no object \"nobody\"")));
  EXPECT_THAT(diary, ElementsAre("create", "start"));
  EXPECT_EQ(probe.sum, 3);
}

TEST_F(Objects, ReparentingKeepsThePlaceEvenUnderZeroScales) {
  const Prop pan = spawn("pan").at({1, 1}).turned(90);
  pan.set_scale({2, 2, 0});
  const Prop mix = spawn("mix").at({3, 1, 1});
  mix.set_parent(pan);
  // pan doubles and turns whatever is put in it and flattens its depth to nothing, yet mix has to
  // stay where it stood, at its own size and angle.
  EXPECT_THAT(mix.position(), IsNear(Vec3{3, 1, 1}));
  EXPECT_THAT(mix.world_scale(), IsNear(Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(mix.angle(), 0);

  pan.set_scale({});
  // While pan has no size, no local place could put mix at {5, 5, 1}. Its earlier local place
  // therefore holds, and shows again once pan has its size back.
  mix.set_position({5, 5, 1});
  pan.set_scale({2, 2, 0});
  EXPECT_THAT(mix.position(), IsNear(Vec3{3, 1, 1}));
}

TEST_F(Objects, TellWrittenFromChanged) {
  const Prop spoon = spawn("spoon").at({1, 0});
  // Clears the marks left by spawning, so that the checks see only the next call. Each take reads
  // a mark and resets it.
  spoon.take_written();
  spoon.take_changed();
  spoon.set_position({1, 0});
  EXPECT_TRUE(spoon.take_written());
  EXPECT_FALSE(spoon.take_written());
  EXPECT_FALSE(spoon.take_changed());
  spoon.turn(1);
  EXPECT_TRUE(spoon.take_changed());
}

// A serial seeds how an object's wobble moves, so it must not depend on whether the frames before
// were drawn.
TEST_F(Objects, ASerialCountsTheObjectsMadeBeforeAndNothingElse) {
  const Prop spoon = spawn("spoon");
  for (float x : {1.0f, 2.0f, 3.0f}) {
    spoon.set_position({x, 0});
    EXPECT_FLOAT_EQ(spoon.position().x, x);  // worked out, as drawing it would
  }
  const Prop bowl = spawn("bowl");
  EXPECT_EQ(bowl.node().serial, spoon.node().serial + 1);
}

TEST_F(Objects, TheLastKnownSceneWinsAndOnePressOfBackChangesOneScene) {
  spawn("music").keep_across_scenes();
  spawn("prop");
  input().set_back(true);
  frames(1);
  EXPECT_TRUE(input().back_held());
  load_scene("Stage");
  load_scene(1);
  // An unknown name is passed over, so the request before it stands and scene 1 is loaded.
  load_scene("Nowhere");
  frames(2);
  EXPECT_EQ(scene_name(), "Other");
  EXPECT_TRUE(find("music"));
  EXPECT_FALSE(find("prop"));
  // The button was never let go, yet the new scene does not see it as held, so one press cannot
  // leave two scenes.
  EXPECT_FALSE(input().back_held());
}

TEST_F(Objects, TheNewestFingerIsThePointerAndAQuickTapIsNeverLost) {
  press({-4, -3}, 5);  // a resting thumb
  input().finger_down(1, {1, 1});
  input().finger_up(1);
  // Finger 1 came and went before any frame ran. Its down shows in this frame and its up in the
  // next, and then the pointer returns to the resting finger 5 without a second down.
  frames(1);
  EXPECT_TRUE(pointer().down);
  EXPECT_EQ(pointer().position, (Vec2{1, 1}));
  frames(1);
  EXPECT_TRUE(pointer().up);
  frames(1);
  EXPECT_TRUE(pointer().held && !pointer().down);
  EXPECT_EQ(pointer().finger, 5);
}

}  // namespace
}  // namespace gloop
