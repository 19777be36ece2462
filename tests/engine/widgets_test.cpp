/*
 * Plays fingers and keys against buttons, lists, sliders and text fields, and checks who reacts
 * and where things come to rest. Objects made by button() add their name to `clicks` when clicked.
 * That list is never emptied within a test, so a later expectation repeats the earlier clicks and
 * also proves that nothing was added in between. press() and slide() leave the finger down until
 * lift().
 */
#include "engine/widgets/widgets.h"

#include "engine/physics/touch_area.h"
#include "support/stage.h"

namespace gloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Counter : public Component {
 public:
  // Registered by name, so that a button can call it with a fixed number, as the template test
  // does.
  Counter() { handle("Add", &Counter::add); }
  void add(int number) { total += number; }
  int total = 0;
};

class PressCounter : public Touchable {
 public:
  void on_pointer_down() override { ++presses; }
  int presses = 0;
};

class Widgets : public Stage {
 protected:
  static constexpr Rect kUnit{-0.5f, -0.5f, 0.5f, 0.5f};

  Prop button(const Prop& object, int order = 0) {
    // The action holds its own copy of the handle, since it runs long after the parameter is gone.
    return object.with<Plate>(kUnit, kWhite, order).with<Button>([this, object] {
      clicks.push_back(object.name());
    });
  }
  // A viewport 4 wide with ten buttons "0" to "9", so that the content can travel 6.
  ScrollView& row_of_buttons() {
    ScrollView& list = add_scroll_view(spawn("List"), {-2, -1, 2, 1}, Scrolls::Horizontally);
    for (int i = 0; i < 10; ++i) button(list.content().spawn(std::to_string(i)));
    // Laid out once all ten exist: "0" stands at x = -1.5, "3" at 1.5, and "4" at 2.5 is the first
    // one outside.
    list.lay_out_row({1, 2});
    return list;
  }
  void tap(Vec2 at, int finger = 0) {
    press(at, finger);
    lift(finger);
  }
  // Goes in equal steps and ends exactly at `to`. The finger stays down, so callers can hold it
  // still or change something before they lift it.
  void slide(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i)
      move(blend(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }

  std::vector<std::string> clicks;
};

TEST_F(Widgets, AButtonClicksOnReleaseOverItEvenWhileTimeStandsStill) {
  const Prop ok = button(spawn("ok"));
  int releases = 0;
  ok.get<Button>().released.add([&] { ++releases; });
  set_time_scale(0);

  press({0, 0});
  EXPECT_LT(ok.scale().x, 1);
  // Let go off the button, it counts as a release but makes neither a click nor a sound.
  move({2, 0});
  lift();
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(current_voices(), IsEmpty());

  press({0.3f, 0}, 1);  // a resting thumb
  tap({0, 0});
  lift(1);
  EXPECT_THAT(clicks, ElementsAre("ok"));
  // One release from the finger that slid off, and one from the two fingers that were down
  // together, not one for each.
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(ok.scale().x, 1);
  EXPECT_EQ(current_voices().size(), 1u);
}

TEST_F(Widgets, AButtonThatGoesAwayUnderTheFingerDoesNotClick) {
  const Prop hidden = button(spawn("hidden"));
  press({0, 0});
  hidden.deactivate();
  // A frame has to pass while the button is away; the press is then forgotten, and lifting over
  // the button after its return does nothing.
  frames(1);
  hidden.activate();
  lift();
  EXPECT_EQ(hidden.scale().x, 1);

  press({0, 0});
  load_scene("Other");
  frames(1);
  lift();
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Widgets, WhatIsDrawnOnTopTakesThePress) {
  // All three lie at the origin with orders 5, 1 and 3, so neither the order of creation nor the
  // size of the toy's box decides.
  button(spawn("high"), 5);
  button(spawn("low"), 1);
  const Prop toy = spawn("toy").with<Plate>(kUnit, kWhite, 3).box({9, 6}).with<PressCounter>();
  tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("high"));
  EXPECT_EQ(toy.get<PressCounter>().presses, 0);

  const Prop popup = overlay().spawn("popup").with<Blocker>();
  button(popup.spawn("close").at({3, 0}));
  const Prop yes =
      popup.spawn("yes").at({-3, 0}).with<Plate>(kUnit, kWhite, 1).box({1, 1}).with<PressCounter>();
  camera().object().set_position({0.2f, 0, -10});
  // All four points lie within the toy's 9 by 6 box, and (0, 2) touches nothing else, so only the
  // blocker keeps these presses from the toy.
  for (const Vec2 at : {Vec2{0, 0}, Vec2{0, 2}, Vec2{3, 0}, Vec2{-3, 0}}) tap(at);
  EXPECT_THAT(clicks, ElementsAre("high", "close"));
  EXPECT_EQ(toy.get<PressCounter>().presses, 0);
  EXPECT_EQ(yes.get<PressCounter>().presses, 1);
  EXPECT_FALSE(touch_area(toy));
  EXPECT_TRUE(touch_area(yes));
  EXPECT_FALSE(find("high").get<Button>().touch_area());
  EXPECT_TRUE(find("close").get<Button>().touch_area());
}

TEST_F(Widgets, CopiesOfATemplateActOnThemselves) {
  const Prop row = spawn("row").with<Counter>().as_template();
  row.spawn("plus").with<Button>(row, "Add", 3);
  row.spawn("slider").at({2, 0}).with<Slider>(2, row.spawn("knob"));
  row.spawn("field").at({-2, 0}).with<InputField>(kUnit);
  const Object upper = row.copy_at({0, 2});
  const Object lower = row.copy_at({0, -2});

  // Adds 3 through the upper button, sends the lower knob to its far end and focuses the upper
  // field. Links between the template's parts must point to the same copy's parts, or the other
  // row would change.
  tap({0, 2});
  tap({3, -2});
  tap({-2, 2});
  input().type("hi");
  frames(1);
  EXPECT_EQ(upper.get<Counter>().total, 3);
  EXPECT_EQ(lower.get<Counter>().total, 0);
  EXPECT_EQ(upper.child("knob").local_position().x, -1);
  EXPECT_EQ(lower.child("knob").local_position().x, 1);
  EXPECT_EQ(upper.child("field/Text").label().text, "hi");
  EXPECT_EQ(lower.child("field/Text").label().text, "");
}

TEST_F(Widgets, AnActionLapsesWithItsOwner) {
  Counter& owner = spawn("owner").add<Counter>();
  button(spawn("ok")).get<Button>().clicked.add(&owner, [this] { clicks.push_back("owner"); });
  tap({0, 0});
  // The button stays, and so does its own action; only the one added in the name of `owner` goes.
  owner.remove();
  tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("ok", "owner", "ok"));
}

TEST_F(Widgets, AListFollowsGlidesAndSpringsBackWithoutClicking) {
  ScrollView& list = row_of_buttons();
  EXPECT_FALSE(find("4").get<Button>().touch_area()) << "it is outside the viewport";
  // Button "4" lies here but outside the viewport, so it must not click.
  tap({2.5f, 0});
  slide({1.5f, 0}, {1.4f, 0.1f}, 2);  // an unsteady tap
  lift();
  EXPECT_THAT(clicks, ElementsAre("3"));

  slide({1.5f, 0}, {0, 0.3f}, 15);
  // The content follows the finger sideways by exactly 1.5 and ignores its drift upwards.
  EXPECT_THAT(list.content().position(), IsNear(Vec2{-1.5f, 0}));
  lift();
  wait(3);
  // The list was let go at 1.5 of 6, a position of 0.25, so it must have glided on by itself.
  EXPECT_GT(list.position().x, 0.4f);

  list.set_position({0, 0});
  // Pulls 5.5 beyond the start; the content gives way by less than 1.5 and later returns to
  // exactly 0.
  slide({-1.5f, 0}, {4, 0}, 10);
  EXPECT_GT(list.content().position().x, 0.3f);
  EXPECT_LT(list.content().position().x, 1.5f);
  lift();
  wait(1.5f);
  EXPECT_EQ(list.content().position().x, 0);
  EXPECT_THAT(clicks, ElementsAre("3"));
}

// Let go anywhere, slowly or with a fling, a list comes to rest with whole cells in its window.
TEST_F(Widgets, AListComesToRestWithWholeCellsInItsWindow) {
  struct Case {
    Vec2 to;
    int steps;
    int held;        // frames, still, before letting go
    float rests_at;  // the content's x
  };
  // Drags of 1.1 and 1.6 to the left settle on the nearest whole cell, -1 and -2. Three quick
  // steps without a hold fling the list to its end at -6, and a pull to the right springs back to
  // 0.
  for (const Case& drag : {Case{{0.4f, 0}, 20, 6, -1}, Case{{-0.1f, 0}, 20, 6, -2},
                           Case{{-1.5f, 0}, 3, 0, -6}, Case{{1.9f, 0}, 30, 6, 0}}) {
    ScrollView& list = row_of_buttons();
    slide({1.5f, 0}, drag.to, drag.steps);
    frames(drag.held);
    lift();
    wait(3);
    EXPECT_NEAR(list.content().position().x, drag.rests_at, 0.003f) << drag.to.x;
    // The next case builds a list with the same names in the same place, so this one has to be
    // gone first.
    list.object().destroy();
    frames(1);
  }
}

// What is longer than its window gets room at both ends, shared out so that whole cells show.
TEST_F(Widgets, ALongRowHasRoomAtItsEnds) {
  ScrollView& list = add_scroll_view(spawn("List"), {-2.2f, -1, 2.2f, 1}, Scrolls::Horizontally);
  for (int i = 0; i < 10; ++i) list.content().spawn(std::to_string(i));
  // The window is 4.4 wide and shows four cells of 1, which leaves 0.2 at each end: the first
  // centre is at -2.2 + 0.2 + 0.5 = -1.5.
  list.lay_out_row({1, 2});
  EXPECT_THAT(find("0").position(), IsNear(Vec2{-1.5f, 0}));
  list.set_position({1, 0});
  EXPECT_THAT(find("9").position(), IsNear(Vec2{1.5f, 0}));
  EXPECT_THAT(find("6").position(), IsNear(Vec2{-1.5f, 0}));
}

TEST_F(Widgets, AListSwitchedOffInMidDragStaysPutAndItsItemHearsTheRelease) {
  ScrollView& list = row_of_buttons();
  // The release has to reach the button although a drag began on it and the finger is no longer
  // over it; it alone switches the list on again.
  find("3").get<Button>().released.add([&list] { list.enable(); });
  slide({1.5f, 0}, {0.5f, 0}, 5);
  list.disable();
  move({-3, 2});
  lift();
  wait(1);
  EXPECT_TRUE(list.enabled());
  // Neither the move made while it was off nor any speed left from the drag may shift the list
  // after its return.
  EXPECT_THAT(list.content().position(), IsNear(Vec2{-1, 0}));
}

TEST_F(Widgets, AutoScrollRunsAGridFromTopToBottom) {
  ScrollView& grid = add_scroll_view(spawn("Grid"), {-2, -1, 2, 1}, Scrolls::Vertically);
  for (int i = 0; i < 7; ++i) grid.content().spawn(std::to_string(i));
  grid.lay_out_column({1.5f, 1}, 2);
  // Seven cells in two columns make four rows, of which two fit. The checks at 0.4, 1.5 and 2.6
  // seconds expect the top, the middle and the bottom, which fits a run of 2 seconds after a short
  // rest.
  grid.run(auto_scroll(grid.object(), {1, 1}, {0, 0}, 2));
  wait(0.4f);
  EXPECT_THAT(find("1").position(), IsNear(Vec2{0.75f, 0.5f}));
  wait(1.1f);
  EXPECT_NEAR(grid.position().y, 0.5f, 0.02f);
  wait(1.1f);
  EXPECT_THAT(find("6").position(), IsNear(Vec2{-0.75f, -0.5f}));
}

TEST_F(Widgets, ASliderReportsEachNewValueAndKeepsItsFingerFromTheList) {
  ScrollView& list = row_of_buttons();
  // At half scale the slider spans -1 to 1, so a press at 0.5 gives (0.5 + 1) / 2 = 0.75.
  Slider& slider = list.content().spawn("slider").scaled(0.5f).add<Slider>(4);
  std::vector<float> values;
  slider.changed.add([&] { values.push_back(slider.value()); });
  press({0.5f, 0});
  frames(3);
  move({-4, 2});
  lift();
  // The drag already ended at 0, so this reports nothing, while 7 is cut to 1 and reported.
  slider.set_value(0);
  slider.set_value(7);
  EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.75f, 1e-4f), 0, 1));
  EXPECT_EQ(list.content().position().x, 0);
}

TEST_F(Widgets, OnlyTheFocusedFieldTakesKeys) {
  InputField& name = spawn("name").add<InputField>(kUnit);
  InputField& age = spawn("age").at({2, 0}).add<InputField>(kUnit);
  int taps = 0;
  name.tapped.add([&] { ++taps; });
  // The last tap hits neither field: it takes the focus away, and "lost" must end up nowhere.
  for (const auto& [at, keys] : {std::pair{Vec2{0, 0}, "Mia"}, {{2, 0}, "5"}, {{0, 2}, "lost"}}) {
    tap(at);
    EXPECT_EQ(input().wants_text, at.y == 0);
    input().type(keys);
    frames(1);
  }
  EXPECT_EQ(name.text(), "Mia");
  EXPECT_EQ(age.text(), "5");
  EXPECT_EQ(taps, 1);

  name.focus();
  load_scene("Other");
  frames(1);
  EXPECT_FALSE(input().wants_text);
}

TEST_F(Widgets, AFieldKeepsOnlyWholeCharactersThatSuitIt) {
  using enum InputField::Content;
  const struct {
    InputField::Content content;
    std::string keys, text;
  } cases[] = {
      {AnyText, "a\u00e9\U0001F600\b", "a\u00e9"},
      {AnyText, "\b\bok", "ok"},
      {AnyText, "\u00e9\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9\u00e9"},
      {AnyText, std::string("a\0\n\x7f\xff\x80z", 7), "az"},
      {AnyText, "\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
       ""},  // overlong, surrogate, too high, cut
      {WholeNumber, "-1.5e\u0663 7", "157"},
  };
  InputField& field = spawn("field").add<InputField>(kUnit);
  // Counted in characters, not bytes: five two-byte letters are cut to four.
  field.max_length = 4;
  for (const auto& test : cases) {
    field.set_text("");
    field.content = test.content;
    field.type(test.keys);
    EXPECT_EQ(field.text(), test.text);
  }
}

}  // namespace
}  // namespace gloop
