/*
 * Cuts a paper shape out with scissors and then fills the chosen shape with glitter, up to the
 * finished picture. The cutting goes piece by piece along one tag and then along another, and only
 * after both does the way to the next scene open.
 */
#include "play/cone_cutting/cone_cutting.h"
#include "routes/support/menus.h"

namespace gloop {
namespace {

void cut_along(Child& child, const char* tag) {
  const Object cutter = child.grab("Cutter");
  // The cutter may be held away from its centre. Adding this offset to a piece's position puts the
  // cutter itself, and not the finger, on the piece.
  const Vec2 grip = pointer().position - cutter.position().xy();
  while (const Object piece = find_tagged(tag)) {
    child.move_to(piece.position().xy() + grip);
    // A piece must vanish as soon as the cutter reaches it. If one stayed, the search by tag could
    // find it again and again, and this check ends the loop.
    ASSERT_FALSE(piece) << "the scissors are on it";
  }
  child.release();
}

ROUTE(Crafts) {
  open_playroom_door(child, "ConeCutting");
  child.wait(2);
  EXPECT_EQ(find_component<ConeCutting>().A, 0) << "the resting scissors touch nothing";
  cut_along(child, "Piece");
  EXPECT_TRUE(find("Shape1").sprite().enabled());
  EXPECT_FALSE(find("Shape2").sprite().enabled());
  EXPECT_FALSE(child.can_touch("next"));
  cut_along(child, "Piece1");
  child.wait(2);
  EXPECT_FALSE(find("paper"));
  EXPECT_EQ(find("Shape2").position().x, find("Shape1").position().x);
  child.tap("Shape2");
  child.tap("next");

  child.wait_for_scene("ShapedSlime");
  child.wait(2.6f);
  child.scroll_to("Choice3");
  child.tap_once("Choice3");
  child.tap("Imag");
  child.wait_to_see("Imag1");
  EXPECT_FALSE(child.sees("Imagdown"));
  child.drag("Gli", "Imag1");
  child.tap("next");
  EXPECT_EQ(child.wait_for("Finished shape").sprite().picture().name(),
            "play/shaped_slime/glittering.butterfly");
  child.tap("Finished shape");
  child.wait(1);
  child.tap_once("end home");
  child.wait_for_scene("1.Selection");
}

}  // namespace
}  // namespace gloop
