/*
 * Puts single props on a bare stage, works them with simulated fingers and checks where they end
 * up. A test spawns its props, sends press, move and lift through the fixture, lets frames or
 * seconds pass, and then reads positions, scales, counters or sound. Where a prop goes on release
 * is the common thread: back to its place, unless it was taken in the meantime.
 */
#include "shared/drag.h"

#include "kit/kit.h"
#include "shared/drag_new.h"
#include "shared/drag_new1.h"
#include "shared/mixing_stop.h"
#include "support/stage.h"

namespace gloop {
namespace {

class Dragging : public Stage {
 protected:
  static Prop thing(std::string name, Vec3 at = {}) {
    return spawn(std::move(name)).at(at).picture(kProps("salt"));
  }
};

TEST_F(Dragging, AnItemKeepsItsGripAndGoesBackUnlessItHasBeenTaken) {
  const Prop jug = thing("jug", {2, 0, 0.3f}).touch_box().with<Drag>();
  int moves = 0;
  jug.get<Drag>().ActionMoveEvent.subscribe([&] { ++moves; });
  // The press lands (0.2, 0.2) off the jug's middle, and that offset is kept: with the finger at
  // (-1, 1) the jug is at (-1.2, 0.8), its depth of 0.3 untouched.
  press({2.2f, 0.2f});
  move({-1, 1});
  press({3, -3}, 1);  // a second finger changes nothing
  EXPECT_THAT(jug.position(), IsNear(Vec3{-1.2f, 0.8f, 0.3f}));
  lift();
  EXPECT_EQ(jug.position(), (Vec3{2, 0, 0.3f}));
  EXPECT_EQ(moves, 2);

  press({2, 0});
  move({0, 1});
  // Taken in mid-drag, the jug ignores the rest of the gesture: neither the move to (1, 1) nor the
  // lift shifts it from (0, 1).
  take(jug);
  move({1, 1});
  lift();
  EXPECT_THAT(jug.position(), IsNear(Vec3{0, 1, 0.3f}));
}

TEST_F(Dragging, AnItemCaughtOnItsWayInGoesBackToWhereItWasHeading) {
  const Prop tray = spawn("tray").at({1, 1}).scaled(2);
  const Prop jug = thing("jug").box({3, 3}).with<Drag>().under(tray);
  // Both entrances end at x = 2 in the world: the second moves to 0.5 on a tray at x = 1 with
  // scale 2, and 1 + 0.5 * 2 = 2.
  const std::function<void()> entrances[] = {[&] {
                                               hop_to(jug, {2, 0});
                                             },
                                             [&] { jug.move_local_x(0.5f, 0.5f); }};
  for (const auto& enter : entrances) {
    jug.set_position({6, 0});
    enter();
    frames(4);
    press({4.7f, 0});
    move({0, 1});
    wait(1);
    EXPECT_LT(jug.position().x, 1.5f) << "it has been caught";
    lift();
    EXPECT_THAT(jug.position(), IsNear(Vec3{2, 0}));
  }
}

TEST_F(Dragging, AnItemCaughtOnASlidingTrayGoesBackToItsPlaceOnTheTray) {
  const Prop tray = spawn("tray").at({4, 0});
  const Prop piece = thing("piece", {0, 1}).touch_box().with<Drag>().under(tray);
  // The place (0, 1) counts from the tray, so with the tray slid from 4 to 1 the piece belongs at
  // (1, 1), not where it was caught.
  tray.move_x(1, 1);
  frames(2);
  press(piece.position().xy());
  wait(1);
  lift();
  EXPECT_THAT(piece.position(), IsNear(Vec3{1, 1}));
}

TEST_F(Dragging, AToolStaysInItsBoxAndStirsWhileItIsHeldStill) {
  const Prop spoon = thing("mixer-spoon", {2, 0}).touch_box().with<Drag>();
  const Prop mix = add_mix(spawn("bowl"), "Fani", kProps("swirl", "pink"), stir_clip("StopSlime"));
  const Prop sound = spawn("MixingSound").looping_sound(sfx("stir"));
  press({2, 0});
  move({4, -3});
  wait(1);
  EXPECT_THAT(spoon.position(), IsNear(Vec3{-0.57f, -1.61f}));
  EXPECT_TRUE(sound.audio().playing());
  lift();
  const float progress = mix.clips().progress();
  const float angle = mix.angle();
  EXPECT_NEAR(progress, 1 / kStirTime, 0.01f);
  EXPECT_GT(angle, 0);
  // Without a finger on the spoon, another second must add neither progress nor turning.
  wait(1);
  EXPECT_EQ(mix.clips().progress(), progress);
  EXPECT_EQ(mix.angle(), angle);
  EXPECT_FALSE(sound.audio().playing());
}

TEST_F(Dragging, DustTakes202FramesOfRubbing) {
  for (const char* name : {"hand1", "hand2", "hand3", "dust"}) thing(name);
  for (const char* web : {"web1", "web2"}) thing(web, {0, 9});
  spawn("TS").looping_sound(sfx("rub"));
  thing("Cleaner", {3, 0}).touch_box().with<DragNew>();
  press({3, 0});
  move({0, 0});
  frames(200);
  EXPECT_NE(find("hand1").scale(), Vec3{});
  frames(1);
  EXPECT_EQ(find("hand1").scale(), Vec3{});
  EXPECT_TRUE(find("Cleaner").has<DragNew>());
}

TEST_F(Dragging, ASignStopsOnEverySecondCall) {
  const Prop sign = thing("sign").clip(pulse()).with<MixingStop>();
  for (const bool stops : {false, true, false, true}) {
    // Shown afresh each time, so that a stop from the previous round cannot pass for one from this
    // call.
    sign.show();
    sign.send("StopSign");
    EXPECT_EQ(sign.sprite().enabled(), !stops);
  }
}

}  // namespace
}  // namespace gloop
