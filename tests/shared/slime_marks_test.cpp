// Pokes, stamps, prints and drawn lines, away from the scenes that use them.

#include "shared/dot_stamp.h"
#include "shared/draw_line_2d.h"
#include "shared/eat_script2.h"
#include "shared/eat_script4.h"
#include "shell/game_manager.h"
#include "slime_recipes/toppings/topping_hallowen.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Supplies the props the marks need: named sounds, a 4 by 4 slime to press, and a template from
// which the marks are copied.
class SlimeMarks : public Stage {
 protected:
  SlimeMarks() : Stage({{"4.Playing", [] {}}}) {}

  static Prop add_sound(std::string name) { return spawn(std::move(name)).sound(sfx("poke")); }
  static Prop add_slime(std::string name) {
    return spawn(std::move(name)).picture(Sprite("kit/slime.pink")).box({4, 4});
  }
  void tap(Vec2 at) {
    press(at);
    lift();
  }

  Prop mark = spawn("Mark").picture(Sprite("play/dots/dent.pink")).as_template();
};

TEST_F(SlimeMarks, EveryFingerThatComesDownOnTheSlimeLeavesAMarkForFourSeconds) {
  const Prop slime = add_slime("Color");
  slime.add<EatScript4>().PokingObject = mark;
  // These three land at x = -1, 0 and 1, inside a box that reaches 2. The fourth finger comes down
  // outside at 3 and slides on, which must not count as coming down on the slime.
  for (int finger = 0; finger < 3; ++finger) input().finger_down(finger, {finger - 1.0f, 0});
  press({3, 0}, 3);
  move({0, 1}, 3);
  EXPECT_EQ(slime.child_count(), 3);
  wait(3.8f);
  EXPECT_EQ(slime.child_count(), 3);
  EXPECT_EQ(slime.scale(), (Vec3{1, 1, 1}));
  // Brings the total to 4.1 seconds, just past the life of a mark, after 3.8 seconds had left all
  // three in place.
  wait(0.3f);
  EXPECT_EQ(slime.child_count(), 0);
}

TEST_F(SlimeMarks, ASlimeMayBePutAwayWhileItWobbles) {
  const Prop slime = add_slime("Color");
  spawn("Play").add<EatScript4>().PokingObject = mark;
  tap({0, 0});
  wait(0.3f);
  // Makes sure the wobble is under way, since putting away a slime at rest would prove nothing.
  ASSERT_NE(slime.scale().x, 1);
  slime.deactivate();
  wait(1);
  EXPECT_EQ(slime.scale().x, 1) << "or it would never wobble again";
}

TEST_F(SlimeMarks, HalloweenDotsPileUpWithoutADotsPlayAndTheTenthBringsTheNextButton) {
  add_sound("squeez");
  add_sound("Cap");
  const Prop dots = spawn("Dots");
  const Prop next = spawn("next1").at({7, 0});
  const Prop slime = add_slime("Slime");
  auto& toppings = spawn("Toppings").add<Toppinghallowen>();
  toppings.HalooDot = {mark};
  toppings.disable();
  slime.with<EatRect>().with<EatScript>(slime).with<PokingHand>(spawn("hand"), "handhalo");
  game().topint = 5;

  for (int stamp = 1; stamp <= 10; ++stamp) {
    // Checked before each tap, the tenth included, so the button cannot have moved early.
    EXPECT_EQ(next.position().x, 7);
    tap({0.1f * stamp, 1});
    wait(1.2f);
    ASSERT_EQ(dots.child_count(), stamp);
    EXPECT_THAT(dots.child(stamp - 1).position(), IsNear(Vec3{0.1f * stamp, 1}));
    // The orders go on from topint: the first dot gets 6 and the tenth 15, which puts each dot
    // above the one before.
    EXPECT_EQ(dots.child(stamp - 1).sprite().order, 5 + stamp);
  }
  EXPECT_FLOAT_EQ(next.position().x, 3);
}

TEST_F(SlimeMarks, TheEdibleSlimeTakesPrintsWithoutEnd) {
  const Prop slime = add_slime("Slime");
  EatScript2& printer = slime.add<EatScript2>();
  // One prop plays both parts here.
  printer.Flav = printer.Container = slime;
  printer.hand = spawn("hand");
  printer.squeez = add_sound("squeez");
  printer.HandsPrefab = mark;
  for (int print = 0; print < 8; ++print) {
    tap({1, 0});
    wait(1.7f);
  }
  EXPECT_EQ(printer.B, 8);
  EXPECT_TRUE(find("Mark copy"));
}

TEST_F(SlimeMarks, ALineBeginsOnTheSlimeAndEndsAtTheEdgeOrWhenTheFingerLifts) {
  add_sound("SLIME");
  const Prop boing = add_sound("Boing");
  spawn("slime-on-table").box({2, 2});
  const Prop pen = spawn("Pen").with<LineRenderer>().with<EdgeCollider2D>();
  pen.add<DrawLine2D>().m_AddCollider = true;
  // Bound to the components' own vectors, so the later checks see each change without fetching
  // them again.
  const std::vector<Vec3>& line = pen.get<LineRenderer>().points;
  const std::vector<Vec2>& edge = pen.get<EdgeCollider2D>().points;

  // The box ends at x = 1, so this press is off the slime and starts nothing. Sliding on to 0.5
  // with the same finger does start a line, and five frames at rest add no further point.
  press({1.2f, 0});
  EXPECT_TRUE(line.empty());
  move({0.5f, 0});
  frames(5);
  EXPECT_EQ(line.size(), 1u);
  EXPECT_TRUE(edge.empty());
  // The second point makes the first segment, and with it the collider gets its two points.
  move({1.2f, 0});
  EXPECT_EQ(edge.size(), 2u);

  move({1.5f, 0});
  move({1.2f, 0});
  EXPECT_TRUE(line.empty());

  // The finger has not been lifted since the line was dropped, yet coming back over the slime
  // begins a new line with a single point.
  move({0, 0});
  EXPECT_EQ(line.size(), 1u);
  lift();
  EXPECT_TRUE(line.empty());
  EXPECT_TRUE(boing.audio().playing());
}

}  // namespace
}  // namespace gloop
