/*
 * Plays the unicorn activity from the menu to its finish screen, checking each scene on the way.
 * Three moulds are filled and rubbed in turn, with taps on balloons after each, and then ten
 * pieces are dragged from a list. Each step waits for what the one before brings in, so the order
 * of the calls matters.
 */
#include "routes/support/unicorn.h"

#include "drive/survey.h"
#include "routes/support/menus.h"
#include "routes/support/mixing.h"

namespace gloop {
namespace {

void cast(Child& child, const std::string& mould, const std::string& piece) {
  fill_mould(child, mould);
  // A finger on the mould leaves masks under ToppingParent, so this must be checked before the
  // rubbing starts.
  EXPECT_EQ(find("ToppingParent").child_count(), 0) << "holes in the filling of " << mould;
  const double began = game_time();
  // The hand's disappearance ends the rubbing, and the limit of 6 below is in game time.
  child.scribble({-0.9f, -1.6f, 1.2f, 0.3f}, [&] { return !child.sees("hand"); });
  EXPECT_LT(game_time() - began, 6);
  EXPECT_TRUE(child.sees(piece));
}

}  // namespace

void fill_mould(Child& child, const std::string& mould) {
  child.wait_for("bowl");
  child.wait(1);
  child.drag("bowl", mould);
  child.wait_to_see("hand");
}

void cast_unicorn_pieces(Child& child) {
  child.wait_for_scene("UnicornHorseMaking");
  cast(child, "Mould0", "Image (1)");
  child.tap("Ballon");
  cast(child, "Mould1", "ImageNew (1)");
  EXPECT_TRUE(child.sees("Image (1)/Foot2"));
  cast(child, "Mould2", "ImageNew (2)");
  child.tap("Ballon1");
  child.tap("Ballon2");
  child.wait_for("next");
  EXPECT_TRUE(child.sees("icon-bg (4)/Gli2"));
  EXPECT_TRUE(child.sees("icon-bg (7)/Unicorn"));
  child.tap("next");
}

void dress_unicorn(Child& child) {
  child.wait_for_scene("UnicornDecoration");
  child.wait(2.6f);  // the list shows what it holds
  for (const std::string piece :
       {"body", "head", "eyes", "mane", "ears", "horn", "feet", "tail", "wings", "flowers"}) {
    // Asked before each drag, so the way on must stay shut until the last piece is placed.
    EXPECT_FALSE(child.can_touch("next"));
    // The piece already stands at its place with its sprite off, and so serves as the target for
    // its own offer.
    child.drag("offer " + piece, find(piece).position().xy());
    EXPECT_TRUE(find(piece).sprite().enabled()) << piece;
  }
  // "next" shows only once the list has gone, and whole from its first frame in view, until it
  // rests.
  bool cut = false;
  // Like cut, this latches: one bad frame on the way in fails the test, even if the button comes
  // to rest properly.
  bool with_the_list = false;
  Vec2 last;
  child.wait_until("next comes to rest", [&] {
    const Object next = find("next");
    const Rect drawn = view_bounds(next, *next.sprite().visible_area());
    // Compares with the frame before and stores the new place in one go. It comes ahead of the
    // early return, so that last is kept up to date while the button is out of view.
    const bool still = view_position(next) == std::exchange(last, view_position(next));
    // A button outside the view, or still scaled to almost nothing, is not showing yet and is not
    // judged.
    if (drawn.width() < 0.01f || drawn.intersect(kView).empty()) return false;
    cut = cut || drawn.intersect(kView) != drawn;
    const std::optional<Rect> list = drawn_area_with_children(find("P"));
    with_the_list = with_the_list || (list && !list->intersect(kView).empty());
    return still && child.can_touch("next");
  });
  EXPECT_FALSE(cut) << "next is cut by the edge of the view as it comes";
  EXPECT_FALSE(with_the_list) << "next comes while the list still shows";
  child.tap("next");
  child.wait_to_see("Living unicorn");
  EXPECT_FALSE(child.sees("reff"));
  child.wait_for("next1");
}

void make_unicorn(Child& child) {
  choose_activity(child, 5);
  do_shopping(child);
  mix_base_slime(child);
  cast_unicorn_pieces(child);
  dress_unicorn(child);
}

}  // namespace gloop
