/*
 * Drops, throws, stacks and drags soft bodies inside a closed room and watches the ring of points
 * that forms their outline. Loose limits on size, area and place check that they behave like
 * jelly, while the last test pins the exact bits of one run. Checks made in every frame matter
 * where a fault could heal before the end.
 */
#include "engine/physics/soft_body.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>

#include "engine/physics/physics_2d.h"
#include "engine/physics/shape_match.h"
#include "engine/physics/touch_area.h"
#include "engine/physics/witness.h"

namespace gloop {
namespace {

constexpr Rect kRoom{-4.5f, -3, 4.5f, 3};

class SoftBodies : public PhysicsStage {
 protected:
  SoftBodies() {
    const auto [left, bottom, right, top] = kRoom;
    // The first corner is repeated at the end because the edges join neighbouring points only, and
    // the room needs its fourth wall.
    spawn("Room").with<EdgeCollider2D>(std::vector<Vec2>{
        {left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
  }

  static SoftBody& jelly_at(Vec2 position, Outline outline = circle_outline(1)) {
    return spawn("Jelly").at(position).add<SoftBody>(Sprite(), std::move(outline));
  }
};

// Half the sum of the cross products gives a signed area, positive for a counter-clockwise ring.
// The unit square from {0, 0} sums to 2, which makes 1.
float area_of(const std::vector<Vec2>& ring) {
  float area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) area += cross(ring[i], ring[(i + 1) % ring.size()]);
  return area / 2;
}

// Whether the ring has kept half its area and still runs once round its middle, counter-clockwise.
// A tip that is rammed into a wall may curl back a little.
bool is_unfolded(const std::vector<Vec2>& ring, float rest_area) {
  const Vec2 middle = mean(ring);
  float turned = 0;
  for (Vec2 a = ring.back() - middle; const Vec2 point : ring) {
    const Vec2 b = point - middle;
    // Absolute angles are added, so going back counts as well: a plain ring sums to 2 pi, and each
    // step back adds to that. The limit leaves 1 radian for a curled tip. A ring that runs
    // clockwise has a negative area and fails the other half of the test.
    turned += std::abs(std::atan2(cross(a, b), a.dot(b)));
    a = b;
  }
  return turned < 2 * kPi + 1 && area_of(ring) > rest_area / 2;
}

TEST_F(SoftBodies, SquashOnLandingThenWobbleAndSettle) {
  SoftBody& jelly = jelly_at({0, 1.5f});
  std::vector<float> landings;
  jelly.on_landing = [&](Object, float speed) { landings.push_back(speed); };
  float flattest = 2, widest = 2, tallest = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // Shapes are measured only after the first landing, so the extremes come from the impact and
    // the wobble and not from the fall.
    if (landings.empty()) continue;
    flattest = std::min(flattest, jelly.bounds().height());
    tallest = std::max(tallest, jelly.bounds().height());
    widest = std::max(widest, jelly.bounds().width());
  }
  EXPECT_LT(flattest, 1.5f);
  EXPECT_GT(widest, 2.4f);
  EXPECT_GT(tallest, 2.1f);
  // The lower edge starts at 0.5 and the floor is at -3, so the jelly falls 3.5 units before it
  // lands.
  EXPECT_NEAR(landings.at(0), 8, 1);

  wait(5);
  landings.clear();
  wait(1);
  EXPECT_THAT(landings, testing::IsEmpty());
  EXPECT_LT(jelly.velocity().length(), 0.05f);
  EXPECT_NEAR(jelly.bounds().bottom, kRoom.bottom, 0.05f);
  EXPECT_NEAR(jelly.object().position().y, kRoom.bottom + 0.9f, 0.1f);
}

TEST_F(SoftBodies, CanBeLiftedAndThrownIntoATrigger) {
  watched("Basket").at({4, 0}).with<BoxCollider2D>(Vec2{1, 5}).get<Collider2D>().trigger = true;
  const Prop pattern = spawn("Jelly").as_template().with<SoftBody>(Sprite(), circle_outline(1));
  const Object jelly = pattern.copy_at({-3, -2});
  wait(1);
  press(touch_point(jelly).value());
  move({-3, 1});
  wait(1.5f);
  EXPECT_NEAR(jelly.position().y, 1, 0.4f);

  // Ten moves of 0.2 carry the finger from x = -3 to -1. The jelly is let go in motion and has to
  // cover the rest of the way to the basket by itself.
  for (int i = 1; i <= 10; ++i) move({-3 + 0.2f * i, 1});
  lift();
  wait(0.6f);
  EXPECT_EQ(told(), Lines{"Basket enter Jelly copy"});

  jelly.set_position({-2, 1});
  // No frame runs between the move and this check, so setting the position must report the exit at
  // once and take the whole ring along.
  EXPECT_EQ(told(), Lines{"Basket exit Jelly copy"});
  EXPECT_NEAR(jelly.get<SoftBody>().bounds().centre().x, -2, 0.05f);
}

TEST_F(SoftBodies, DoNotSinkIntoEachOther) {
  const SoftBody& below = jelly_at({0, -2});
  const SoftBody& above = jelly_at({0.2f, 1.8f});
  for (int i = 0; i < 240; ++i) {
    frames(1);
    // At rest the middles of two circles of radius 1 are 2 apart. Squashing may bring them closer,
    // but below 0.9 one would be sinking into the other.
    ASSERT_GT((above.object().position() - below.object().position()).length(), 0.9f) << i;
  }
}

TEST_F(SoftBodies, SurviveWildDragging) {
  spawn("Peg").at({2, 0}).with<CircleCollider2D>(0.3f);
  spawn("Shelf").at({-4, 0}).with<BoxCollider2D>(Vec2{2, 0.4f});
  int shape = 0;
  for (const Outline& outline : {circle_outline(1), circle_outline(0.5f), star_outline(1.2f, 0.65f),
                                 rounded_box_outline({2.4f, 1.4f}, 0.3f), heart_outline({2, 2})}) {
    SCOPED_TRACE(shape++);
    const SoftBody& jelly = jelly_at({}, outline);
    frames(2);
    const float area = area_of(jelly.ring());
    press({});
    for (int jerk = 0; jerk < 120; ++jerk) {
      // Most of these targets lie outside the room, which reaches only 4.5 and 3 from its middle,
      // so the finger keeps pulling the jelly against walls, peg and shelf.
      move({random_float(-9, 9), random_float(-7, 7)});
      for (int i = random_int(1, 30); i > 0; --i) {
        frames(1);
        ASSERT_TRUE(jelly.held());
        ASSERT_TRUE(is_unfolded(jelly.ring(), area)) << "jerk " << jerk;
        for (const Vec2 point : jelly.ring()) ASSERT_TRUE(kRoom.contains(point)) << "jerk " << jerk;
        ASSERT_FALSE(jelly.contains({2, 0})) << "it has swallowed the peg in jerk " << jerk;
      }
    }
    lift();
    wait(6);
    EXPECT_NEAR(area_of(jelly.ring()) / area, 1, 0.1f);
    // Each shape starts at the same place, so the last one has to be out of the way before the
    // next is made.
    jelly.object().deactivate();
  }
}

// The bits of numbers, in the order given (64-bit FNV-1a).
class Fingerprint {
 public:
  void add(float value) {
    // The bytes are taken from the lowest up by shifting, not by reading memory, so the byte order
    // of the machine does not matter. Equal numbers with different bits, such as 0 and -0, give
    // different results.
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(value), i = 0; i < 4; ++i, bits >>= 8) {
      hash_ = (hash_ ^ (bits & 0xff)) * 0x100000001b3;
    }
  }
  void add(Vec2 point) {
    add(point.x);
    add(point.y);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

// Two jellies and a block tumble down a ramp and onto each other, and must end in the very same
// bits on every build: a change of compiler, flags or update order shows here first. When a change
// is meant to move things, the other tests say whether they still behave; then write the new value.
TEST_F(SoftBodies, ADropEndsInTheSameBitsOnEveryBuild) {
  spawn("Ramp").at({-1.5f, -1.2f}).turned(-20).with<BoxCollider2D>(Vec2{4.5f, 0.4f});
  SoftBody& round = jelly_at({-2.8f, 1.8f}, circle_outline(0.8f));
  SoftBody& star = jelly_at({-1, 1.6f}, star_outline(1, 0.6f));
  star.firmness = 0.7f;
  round.add_velocity({1.5f, 0});
  const Prop block =
      spawn("Block").at({0.4f, 2.6f}).turned(30).with<BoxCollider2D>(Vec2{0.7f, 0.7f});
  block.add<Body2D>().bounce = 0.3f;
  frames(300);

  Fingerprint state;
  // The order of these calls is part of the value: adding the same numbers in another order
  // changes the result.
  for (const SoftBody* jelly : {&round, &star}) {
    for (const Vec2 point : jelly->ring()) state.add(point);
    state.add(jelly->velocity());
    state.add(jelly->object().angle());
  }
  state.add(block.position().xy());
  state.add(block.angle());
  // On a mismatch the message shows the new value as 0x and sixteen digits, ready to be copied.
  EXPECT_EQ(state.value(), 0xeca89acdb1df670a) << fmt::format("{:#018x}", state.value());
}

}  // namespace
}  // namespace gloop
