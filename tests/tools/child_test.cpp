/*
 * Tests the Child that plays the scenes in other tests, once with each Manner. The table is
 * cleared and set with toys that follow the finger and count how often they are let go, so the
 * drops and clicks tell what the child really did. The last test turns this round and expects the
 * child to fail, with a message that names the reason.
 */
#include "routes/support/child.h"

#include <gtest/gtest-spi.h>

#include "engine/widgets/widgets.h"

namespace gloop {
namespace {

// Follows the finger by the point at which it was taken.
class Toy : public Touchable {
 public:
  int drops = 0;

  // Keeps the way from the finger to the toy's middle, so the toy does not jump when it is taken
  // off centre. Taken at (1.5, 0.5), a toy at (2, 0) gives a grip of (0.5, -0.5).
  void on_pointer_down() override { grip_ = object().position().xy() - pointer().position; }
  void on_pointer_drag() override { object().set_position(pointer().position + grip_); }
  void on_pointer_up() override { ++drops; }

 private:
  Vec2 grip_;
};

// A child before an empty table.
class ChildTest : public testing::TestWithParam<Manner> {
 protected:
  // The member `child` is built before this body runs, so what its trial has brought up is there
  // to be put to sleep. Children go with their parents.
  ChildTest() {
    for (const Object& object : active_objects()) {
      if (!object.parent() && !object.has<Camera>()) object.deactivate();
    }
  }

  static Prop toy(std::string name, int order = 0) {
    return spawn(std::move(name)).picture(Sprite("kit/next"), order).box({2, 2}).with<Toy>();
  }

  // The exception only ends the steps early; it is swallowed here so that the macro can look at
  // the recorded failure. The macro wants exactly one, with `account` in its text.
  static void expect_giving_up(const std::function<void()>& steps, const std::string& account) {
    const auto attempt = [&] {
      try {
        steps();
      } catch (const testing::AssertionException&) {
      }
    };
    EXPECT_NONFATAL_FAILURE(attempt(), account);
  }

  Child child{"ChildTest", Trial{}, 1, GetParam()};
};

TEST_P(ChildTest, TakesAThingThatFliesInByItsUncoveredPart) {
  const Prop jug = toy("Jug").at({8, 0});
  // The lid lies above the jug's landing place and covers its middle, so a grab at the middle
  // would take the lid.
  const Prop lid = toy("Lid", 1).at({2.6f, -0.6f});
  jug.move_to({2, 0}, 1).delay(2);

  child.place("Jug", {-2, 1});

  EXPECT_LT((jug.position() - Vec3{-2, 1}).length(), 0.03f);
  EXPECT_EQ(jug.get<Toy>().drops, child.clumsy() ? 2 : 1);
  EXPECT_EQ(lid.get<Toy>().drops, 0);
}

TEST_P(ChildTest, StirsAllRoundAndScribblesAllOver) {
  const Prop spoon = toy("Spoon").at({-3, 0});
  // Gives a condition to be asked again and again while the spoon moves. Each call strikes off the
  // places within 0.15 of the spoon, in whatever order they come, and it holds once none is left.
  const auto visits = [&](std::vector<Vec3> places) {
    return [&spoon, places]() mutable {
      std::erase_if(places,
                    [&](Vec3 place) { return (spoon.position() - place).length() < 0.15f; });
      return places.empty();
    };
  };
  child.patience = 6;
  child.stir("Spoon", {1, 0}, 1, visits({{0, 0}, {1, 1}, {2, 0}, {1, -1}}));
  child.scribble("Spoon", {0, 0, 2, 1}, visits({{0, 0}, {0.7f, 0.3f}, {1.3f, 0.9f}, {2, 1}}));
  EXPECT_EQ(spoon.get<Toy>().drops, 2);
}

TEST_P(ChildTest, ScrollsToAButtonWithoutPressingOthers) {
  ScrollView& list = add_scroll_view(spawn("List"), {-3, -1, 3, 1}, Scrolls::Horizontally);
  std::vector<int> clicks;
  for (int i = 0; i < 20; ++i) {
    list.content()
        .spawn("Item" + std::to_string(i))
        .picture(Sprite("kit/next"))
        .with<Button>([&clicks, i] { clicks.push_back(i); });
  }
  list.lay_out_row({1.5f, 2});
  EXPECT_FALSE(child.sees("Item19"));

  child.scroll_to("Content/Item19");
  child.tap("Item19");
  child.scroll_to("Item0");
  child.tap_once("Item0");

  // The scrolling drags across buttons but must add no click. A clumsy child's tap clicks twice,
  // while tap_once clicks once in either manner.
  EXPECT_EQ(clicks, (child.clumsy() ? std::vector{19, 19, 0} : std::vector{19, 0}));
}

TEST_P(ChildTest, GivesUpOnWhatNoChildCouldDoAndOnStepFailures) {
  toy("Unseen").hidden();
  toy("Away").at({7, 0});
  toy("Covered").at({-3, 0});
  toy("Cover", 1).at({-3, 0});
  spawn("Faulty").picture(Sprite("kit/next")).at({3, 0}).with<Button>([] { find("Gone").hide(); });
  child.patience = 1;

  expect_giving_up([&] { child.tap("Unseen"); }, "nothing of it is drawn");
  expect_giving_up([&] { child.tap("Away"); }, "out of view");
  expect_giving_up([&] { child.tap("Covered"); }, "lands on Cover");
  expect_giving_up([&] { child.tap("Faulty"); }, "step failure");
}

INSTANTIATE_TEST_SUITE_P(, ChildTest, testing::Values(Manner::Careful, Manner::Clumsy));

}  // namespace
}  // namespace gloop
