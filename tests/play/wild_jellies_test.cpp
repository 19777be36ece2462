// The jellies of the game, in their own rooms, under the wildest finger.

#include "engine/physics/shape_match.h"
#include "engine/physics/soft_body.h"
#include "kit/jellies.h"
#include "routes/support/child.h"
#include "support/rings.h"

namespace gloop {
namespace {

// Jerks the jelly from wall to wall, and now and then throws it.
void maul(Child& child, const Object& jelly) {
  constexpr Rect kRoom{kView.left, kJellyFloor, kView.right, 7};
  const SoftBody& body = jelly.get<SoftBody>();
  const auto watch = [&](int frames) {
    while (frames-- > 0) {
      child.wait_frames(1);
      if (crosses_itself(body.ring())) child.give_up("the jelly has folded over");
      for (const Vec2 point : body.ring()) {
        if (!kRoom.contains(point)) child.give_up("the jelly has gone through a wall");
      }
    }
  };
  for (int grab = 0; grab < 8; ++grab) {
    child.grab(jelly);
    for (int jerk = 0; jerk < 15; ++jerk) {
      child.move(0, kView.clamp(Vec2{random_float(-9, 9), random_float(-6, 6)}).xy());
      watch(random_int(1, 40));
      ASSERT_TRUE(body.held());
    }
    child.release();
    watch(90);
  }
}

TEST(WildJellies, ThePopItNeitherFoldsNorLeavesItsRoom) {
  Child child(Trial{"PopPlay"});
  find("Hoop").destroy();  // it would take the pop-it away
  maul(child, find("PopIt"));
}

TEST(WildJellies, NoShapeFoldsOrLeavesItsRoom) {
  constexpr int kShapes = 6;
  for (int shape = 0; shape < kShapes; ++shape) {
    SCOPED_TRACE(shape);
    // With these seeds the pudding, the star and the bear are rammed hard enough to fold a tip.
    Child child(Trial{"JellyPlay", {{"JelloSpriteInt", shape}}}, 6 + shape);
    find("Fridge").destroy();  // it would take the jelly away
    child.wait(1);
    maul(child, child.wait_for("Jelly"));
  }
}

}  // namespace
}  // namespace gloop
