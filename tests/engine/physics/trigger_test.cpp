/*
 * Moves, reshapes and rewires pairs of colliders and compares what the physics step reports with
 * an exact list of lines. A watched object writes its events into the stage's shared diary, and
 * told() runs two frames and then empties it. Each expectation therefore covers only what happened
 * since the told() before it, and a told() added or dropped shifts events from one check to
 * another. Objects made with spawn() alone write nothing, which is why some meetings give one line
 * and others two.
 */
#include "engine/physics/witness.h"

namespace gloop {
namespace {

using Triggers = PhysicsStage;

TEST_F(Triggers, TellBothObjectsOnceHoweverManyCollidersMeet) {
  const Prop bowl = watched("Bowl").trigger({2, 2});
  const Prop egg = watched("Egg").at({5, 0}).box({1, 1}).box({1, 1}, {0.2f, 0});
  EXPECT_EQ(told(), Lines{});

  // The bowl reaches x = 1. At 1.4 the egg's boxes begin at 0.9 and 1.1, so one has left, yet no
  // exit may be told until both have.
  egg.set_position({1, 0});
  EXPECT_EQ(told(), (Lines{"Bowl enter Egg", "Egg enter Bowl"}));
  egg.set_position({1.4f, 0});  // only one of its boxes is still inside
  EXPECT_EQ(told(), Lines{});
  EXPECT_GT(bowl.get<Witness>().stays, 0);
  egg.set_position({5, 0});
  EXPECT_EQ(told(), (Lines{"Bowl exit Egg", "Egg exit Bowl"}));
}

TEST_F(Triggers, FollowChangesToThingsThatStandStill) {
  const Prop table = spawn("Table");
  const Prop bowl = watched("Bowl").under(table).box({2, 2});
  const Prop egg = spawn("Egg").box({1, 1});
  bowl.collider().trigger = true;
  EXPECT_EQ(told(), Lines{}) << "neither has a body";

  table.add<Body>();
  EXPECT_EQ(told(), Lines{"Bowl enter Egg"});
  // Off and on again between two steps gives a second enter with no exit before it.
  egg.collider().disable();
  egg.collider().enable();
  EXPECT_EQ(told(), Lines{"Bowl enter Egg"});
  // The egg now begins at 1.5, beyond the bowl's edge at 1; a width of 3 then brings its edge back
  // to 0.5.
  egg.collider().centre = {2, 0};
  EXPECT_EQ(told(), Lines{"Bowl exit Egg"});
  egg.collider().size.x = 3;
  EXPECT_EQ(told(), Lines{"Bowl enter Egg"});
  bowl.collider().trigger = false;
  EXPECT_EQ(told(), Lines{"Bowl exit Egg"});
  bowl.collider().trigger = true;
  EXPECT_EQ(told(), Lines{"Bowl enter Egg"});
  egg.set_parent(table);
  EXPECT_EQ(told(), Lines{"Bowl exit Egg"}) << "they are now parts of one body";
}

TEST_F(Triggers, AnItemTakenByOneIsNotOfferedToTheNext) {
  const Prop first = watched("First").trigger({2, 2});
  watched("Second").at({2.5f, 0}).trigger({2, 2});
  watched("Egg").at({1.25f, 0}).box({1, 1});
  // The egg spans 0.75 to 1.75 and overlaps both zones, so only the removal inside this callback
  // keeps Second from hearing of it. The egg itself is still told of First.
  first.get<Witness>().when_entered = [](Object egg) { egg.collider().remove(); };
  EXPECT_EQ(told(), (Lines{"First enter Egg", "Egg enter First"}));
}

TEST_F(Triggers, UseTheTrueShapeAtAnyScaleAndTurn) {
  watched("Zone").trigger({2, 2});
  const struct {
    const char* what;
    bool round;
    Vec3 position, scale;
    float angle;
    bool meets;
  } cases[] = {
      {"flat", false, {1.4f, 0, 0.8f}, {1, 1, 0}, 0, true},
      {"behind", false, {0, 0, 1.2f}, {1, 1, 0}, 0, false},
      {"mirrored", false, {1.9f, 0}, {-2, 1, 0}, 0, true},
      {"collapsed", false, {}, {0, 0, 0}, 0, false},
      {"collapsed in y", false, {}, {1, 0, 1}, 30, false},
      {"a corner dips in", false, {1.65f, 0}, {1, 1, 1}, 45, true},
      {"only the bounds meet", false, {1.5f, 1.5f}, {1, 1, 1}, 45, false},
      {"a ball at the side", true, {1.45f, 0}, {1, 1, 0}, 0, true},
      {"a ball off the corner", true, {1.4f, 1.4f}, {1, 1, 0}, 0, false},
  };
  // The zone's sides are at 1. Turned by 45 degrees, a unit box reaches 0.71 from its centre: from
  // 1.65 it dips in to 0.94, but from (1.5, 1.5) only its bounds overlap. The balls lie 0.45 from
  // the side and 0.57 from the corner.
  for (const auto& c : cases) {
    const Prop item = spawn("Item").at(c.position).turned(c.angle);
    c.round ? item.with<SphereCollider>() : item.box({1, 1});
    item.set_scale(c.scale);
    EXPECT_EQ(told().size(), c.meets ? 1u : 0u) << c.what;
    // Going away must add no exit line: "behind" comes right after "flat", which meets, and
    // expects nothing.
    item.deactivate();
  }
}

TEST_F(Triggers, EachParticleTellsOfItsFirstContact) {
  spawn("Tray").at({0, -2}).box({4, 1});
  const ParticleStyle drops{.pictures = {Sprite("kit/next")},
                            .burst = 2,
                            .life = {2, 2},
                            .speed = {3, 3},
                            .direction = -90,
                            .spread = 10,
                            .contacts = true};
  watched("Tap").box({1, 1}).emits(drops).particles().play();
  // Long enough for both drops to reach the tray and touch it again, which must not add a third
  // line.
  wait(1);
  EXPECT_EQ(told(), Lines(2, "Tap sprayed Tray"));
}

}  // namespace
}  // namespace gloop
