/*
 * Follows the jellies from the shop into the room, where carrying them to the star or the fridge
 * earns coins, and coins unlock places. The saved LevelNumber is the purse: coins() reads it, and
 * CoinsText has to show the same number. The tests of the room measure what is really drawn, by
 * letting the soft body paint into an Outliner and comparing the resulting box with the view.
 * Apart from the full route, each test opens its scene directly with the values it needs.
 */
#include <climits>

#include "drive/survey.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/soft_body.h"
#include "play/jelly/jelly_script.h"
#include "play/jelly/shapes.h"
#include "routes/support/menus.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// A child with nothing saved yet counts as having 1 coin.
int coins() { return preferences().get("LevelNumber", 1); }

// Shapes count from 0 here and in jelly_shapes(), but from 1 in the object names: shape 0 taps
// "Shape1".
void choose_shape(Child& child, int shape) {
  child.wait_for_scene("JellyShapes");
  child.tap("Shape" + std::to_string(shape + 1));
  child.wait_for_scene("JellyPlay");
  child.wait(2);
  EXPECT_EQ(find("Jelly").get<SoftBody>().picture, jelly_shapes().at(shape).picture);
}

// The jelly is held at the goal for a moment before it is let go. The longer wait afterwards
// leaves time for the coins to arrive, as the caller reads them straight away.
void carry_to(Child& child, const Thing& jelly, const Spot& goal) {
  child.grab(jelly);
  child.move_to(goal);
  child.wait(0.4f);
  child.release();
  child.wait(2);
}

ROUTE(Jellies) {
  choose_activity(child, 4);
  for (int shape = 0; shape < 6; ++shape) {
    choose_shape(child, shape);
    const int before = coins();
    EXPECT_EQ(child.read("CoinsText"), "Coin=" + std::to_string(before));
    carry_to(child, "Jelly", "Star");
    // The star only has to give something, whereas the fridge further down has to give exactly one
    // coin.
    EXPECT_GT(coins(), before);
    EXPECT_EQ(child.read("CoinsText"), "Coin=" + std::to_string(coins()));
    child.tap_once("shapes_button");
  }

  choose_shape(child, 1);
  const int before = coins();
  // The fridge stands whole in view, also as it swells to take the jelly.
  child.grab("Jelly");
  child.move_to("Fridge");
  Rect fridge = view_bounds(find("Fridge"), *find("Fridge").sprite().visible_area());
  for (int frame = 0; frame < 30; ++frame) {
    child.wait_frames(1);
    const Rect now = view_bounds(find("Fridge"), *find("Fridge").sprite().visible_area());
    // Both corners of each frame's bounds are added, so the box ends up covering the fridge at its
    // widest and not just as it stands in the last frame.
    fridge = fridge.including({now.left, now.bottom, 0}).including({now.right, now.top, 0});
  }
  EXPECT_LE(fridge.right, kView.right - 0.1f) << "the fridge is cut at the right";
  child.release();
  child.wait(2);
  EXPECT_FALSE(find("Jelly"));
  EXPECT_EQ(coins(), before + 1) << "the coin lands after its jelly has gone";

  child.tap("places_button");
  child.wait(3);
  EXPECT_FALSE(child.sees("Jelly copy"));
  child.scroll_to("Place6");
  child.tap("Place6");
  child.wait(3);
  child.tap_once("Cross");
  child.wait(4);
  EXPECT_TRUE(find("Snow"));
  EXPECT_TRUE(child.can_touch("Jelly"));
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

// Where the jelly itself shows now, squashed and stretched as it is: the points of its picture that
// lie inside its outline, as they are drawn.
class Outliner : public Painter {
 public:
  Outliner(Rect picture, const Outline& outline) : picture_(picture), inside_{.points = outline} {}

  // Starts inside out, its left side at the view's right edge and its right side at the left one,
  // so that the first point found in view sets the sides and the starting values do not widen the
  // box.
  Rect drawn{kView.right, kView.top, kView.left, kView.bottom};

  void triangles(Sprite /*picture*/, std::span<const Vertex> vertices,
                 std::span<const std::uint16_t> /*indices*/) override {
    // A vertex is judged by where it lies in the undeformed picture but recorded where it is
    // drawn. Its uv is turned into a picture point, so (0.5, 0) is the middle of the top edge; if
    // the outline contains that point, the deformed position is added. This leaves the empty
    // margin of the picture out of the box.
    for (const Vertex& vertex : vertices) {
      const Vec2 point{blend(picture_.left, picture_.right, vertex.uv.x),
                       blend(picture_.top, picture_.bottom, vertex.uv.y)};
      if (inside_.contains(point)) drawn = drawn.including(vertex.position);
    }
  }

 private:
  Rect picture_;
  Figure inside_;
};

// Runs the body's own drawing with the Outliner as its painter, so the box follows the deformation
// of this very frame. The object has to exist and have a SoftBody.
Rect drawn_now(const Object& jelly) {
  const SoftBody& body = jelly.get<SoftBody>();
  Outliner outliner(body.picture.bounds(), body.outline());
  body.draw(outliner);
  return outliner.drawn;
}

// Pressed against the wall, laid there or thrown hard at it, each jelly shows whole. (At the
// other side the fridge takes it.)
TEST(JellyRoom, KeepsAJellyWhollyInViewAtTheWall) {
  struct Push {
    const char* how;
    float pace, height;
  };
  constexpr Push kPushes[] = {{"laid", 3, -1.6f}, {"thrown", 40, -0.5f}, {"thrown", 40, 1.5f}};
  // Looks at the left and right sides alone, since this test is about the wall; the ceiling has
  // its own test.
  const auto in_view = [](Rect drawn) {
    return kView.left <= drawn.left && drawn.right <= kView.right;
  };
  for (const int shape : {0, 1, 2, 3, 4, 5}) {
    for (const Push push : kPushes) {
      // Every pair of shape and push gets a fresh room, so no jelly starts from where an earlier
      // one came to rest.
      Child child(Trial{"JellyPlay", {{"JelloSpriteInt", shape}}});
      child.wait(3);
      const Object jelly = child.grab("Jelly");
      child.pace = push.pace;
      child.move_to(Vec2{-4.7f, push.height});
      child.wait(1);
      const Rect pressed = drawn_now(jelly);
      EXPECT_TRUE(in_view(pressed)) << "shape " << shape << " " << push.how << " at " << push.height
                                    << " shows from " << pressed.left;
      child.release();
      child.wait(6);
      // Has to stop the test instead of merely noting a failure, because the next line draws the
      // jelly and needs it to be there.
      ASSERT_TRUE(jelly) << "shape " << shape << " went into the fridge";
      const Rect rest = drawn_now(jelly);
      EXPECT_TRUE(in_view(rest)) << "shape " << shape << " " << push.how << " at " << push.height
                                 << " rests from " << rest.left << " to " << rest.right;
    }
  }
}

// Thrown hard upward, each toy turns back under a ceiling inside the view: frame by frame, at
// least four fifths of what it draws stay in view.
TEST(JellyRoom, KeepsAThrownToyUnderTheCeiling) {
  struct Toy {
    const char* scene;
    const char* name;
    int shape;  // JelloSpriteInt
  };
  constexpr Toy kToys[] = {{"JellyPlay", "Jelly", 0}, {"JellyPlay", "Jelly", 1},
                           {"JellyPlay", "Jelly", 2}, {"JellyPlay", "Jelly", 3},
                           {"JellyPlay", "Jelly", 4}, {"JellyPlay", "Jelly", 5},
                           {"PopPlay", "PopIt", 0}};
  // The share of the drawn box, by area, that lies within the view. A box 2 wide and 2 high with
  // 0.4 of its height above the view gives 2 * 1.6 / (2 * 2) = 0.8, the least that is accepted. A
  // box wholly outside gives 0.
  const auto share_in_view = [](Rect drawn) {
    const Rect shown = drawn.intersect(kView);
    if (shown.empty()) return 0.0f;
    return shown.width() * shown.height() / (drawn.width() * drawn.height());
  };
  for (const Toy toy : kToys) {
    for (const float x : {-1.6f, 1.6f}) {
      Child child(Trial{toy.scene, {{"JelloSpriteInt", toy.shape}}});
      child.wait(3);
      const Object jelly = child.grab(toy.name);
      child.pace = 60;
      // The finger lets go just below the top edge with no wait in between, so the toy flies on
      // with the speed of the throw.
      child.move_to(Vec2{x, kView.top - 0.3f});
      child.up(0);
      // Both start at the end they move away from, so the first frame measured already replaces
      // them where it should.
      float least = 1, highest = kView.bottom;
      for (int frame = 0; frame < 150 && jelly; ++frame) {
        child.wait_frames(1);
        // The toy may vanish during the frame just waited for, after the loop's own condition was
        // tested, and drawn_now needs it.
        if (!jelly) break;
        const Rect drawn = drawn_now(jelly);
        least = std::min(least, share_in_view(drawn));
        highest = std::max(highest, drawn.top);
      }
      EXPECT_GE(least, 0.8f) << toy.scene << " shape " << toy.shape << " thrown up at x " << x
                             << " shows only " << least << " in view, rising to " << highest;
      // Without this, a toy that hardly left its place would pass the check above without ever
      // coming near the ceiling.
      EXPECT_GT(highest, 2) << toy.scene << " shape " << toy.shape << " was not thrown high";
    }
  }
}

// The jellies call to be chosen: one after the other, each hops off its plate while the others
// sit still, and a light shines behind one of them at every moment, so that a still picture shows
// one to choose.
TEST(JellyShop, ShapesTakeTurnsToHop) {
  Child child(Trial{"JellyShapes"});
  std::vector<float> rest, highest;
  std::vector<int> peak;
  for (int shape = 1; shape <= 6; ++shape) {
    // The resting heights are taken before any frame has passed; all hops are measured against
    // them.
    rest.push_back(drawn_area(find("Shape" + std::to_string(shape)))->bottom);
  }
  highest = rest;
  peak.assign(rest.size(), 0);
  for (int frame = 1; frame <= 300; ++frame) {
    child.wait_frames(1);
    int off_plates = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const float bottom = drawn_area(find("Shape" + std::to_string(i + 1)))->bottom;
      // Up to 0.1 above its resting height a shape still counts as sitting on its plate, so small
      // movements are not taken for a hop.
      off_plates += bottom > rest[i] + 0.1f ? 1 : 0;
      if (bottom > highest[i]) {
        highest[i] = bottom;
        // Holds the first frame at which the shape reached its greatest height, as an equal height
        // later does not replace it. The order of these frames is compared at the end to prove
        // that the shapes hop in turn.
        peak[i] = frame;
      }
    }
    EXPECT_LE(off_plates, 1) << "at frame " << frame;
    // Counts the lights brighter than the given alpha. Two thresholds are used: at least one light
    // has to be almost full, above 0.95, while no more than two may be above 0.05, which leaves
    // room for one fading out as the next comes on.
    const auto lit = [](float alpha) {
      return std::ranges::count_if(active_objects(), [alpha](const Object& object) {
        return object.name() == "light" && object.sprite().alpha() > alpha;
      });
    };
    EXPECT_GE(lit(0.95f), 1) << "full lights at frame " << frame;
    EXPECT_LE(lit(0.05f), 2) << "lights at frame " << frame << ", as one hands over to the next";
  }
  for (std::size_t i = 0; i < rest.size(); ++i) {
    EXPECT_GT(highest[i], rest[i] + 0.3f) << "shape " << i + 1 << " never hops";
    if (i > 0) {
      EXPECT_GT(peak[i], peak[i - 1]) << "shape " << i + 1 << " hops out of turn";
    }
  }
}

TEST(JellyCoins, StopAtTheirLimit) {
  Child child(Trial{"JellyPlay", {{"CoinVal", 6}}, {{"LevelNumber", INT_MAX}}});
  child.wait(1);
  // Calls the coin's handler directly, without carrying a jelly. One more coin on INT_MAX would
  // overflow, so the saved number and the text both have to stay where they are.
  find_component<FridgeCollide>().CoinDOne();
  EXPECT_EQ(coins(), INT_MAX);
  EXPECT_EQ(child.read("CoinsText"), "Coin=" + std::to_string(INT_MAX));
}

TEST(JellyCoins, SavedOnesUnlockPlaces) {
  // CoinVal starts at 6, so the 2 expected below can only come from choosing Place2. The tap on
  // the locked third place must then leave it at 2.
  Child child(Trial{"JellyPlay", {{"CoinVal", 6}}, {{"LevelNumber", 2999}}});
  child.wait(1);
  EXPECT_EQ(child.read("CoinsText"), "Coin=2999");
  child.tap("places_button");
  child.wait(3);
  child.scroll_to("Place2");
  child.tap("Place2");
  child.wait(0.5f);
  EXPECT_EQ(game().CoinVal, 2);
  EXPECT_FALSE(find("Snow"));
  EXPECT_FALSE(find("Lock2"));

  child.scroll_to("Place3");
  EXPECT_TRUE(child.sees("Lock3"));
  EXPECT_FALSE(child.can_touch("Place3"));
  child.tap("Lock3");
  // A locked place still answers: its lock makes a sound, although the place itself cannot be
  // touched.
  child.wait_until("the lock rattles", [] { return find("Lock3").audio().playing(); });
  EXPECT_EQ(game().CoinVal, 2);
}

}  // namespace
}  // namespace gloop
