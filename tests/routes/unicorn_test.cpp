/*
 * Runs the whole unicorn route on into the playroom, and in a separate trial loads one mould with
 * the masks of a finger resting for 60 seconds.
 */
#include "routes/support/unicorn.h"

namespace gloop {
namespace {

ROUTE(Unicorn) {
  make_unicorn(child);
  child.wait(1.5f);
  child.tap_once("end playroom");
  child.wait_for_scene("Playroom");
}

// Leaves a mask in every frame. `build/bench RestOnMould` times it.
TEST(Trial, RestOnMould) {
  Child child("RestOnMould", Trial{"UnicornHorseMaking"});
  fill_mould(child, "Mould0");
  child.press("Mould0");
  child.wait(60);
  EXPECT_GE(find("ToppingParent").child_count(), 60 * kFramesPerSecond);
  child.rub({-0.9f, -1.6f, 1.2f, 0.3f}, [&] { return !child.sees("hand"); });
  child.release();
  child.tap("Ballon");
  child.wait_for("bowl");
  // The masks must be gone by the time the bowl is back for the next mould.
  EXPECT_EQ(find("ToppingParent").child_count(), 0);
}

}  // namespace
}  // namespace gloop
