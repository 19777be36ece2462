#include "kit/list_cues.h"

#include "engine/widgets/scroll_view.h"
#include "kit/choice_list.h"
#include "kit/stage.h"
#include "support/stage.h"

namespace gloop {
namespace {

class ListCues : public Stage {};

// The arrow that says more lies beyond a shelf's end bobs for a while once it shows, and again
// after the shelf has moved, but stands still at rest, so that a shelf left alone leaves the screen
// still.
TEST_F(ListCues, AnArrowBobsAfterItsShelfMovesAndThenStandsStill) {
  const Prop panel = spawn("Panel");
  Choices choices;
  for (int i = 0; i < 8; ++i) choices.pictures.push_back(kKit("tile"));
  const Prop shelf = choice_list(panel, "P", {shelf_length(3), 1.5f}, choices);
  const Object arrow = find("P more after");
  const auto moves_within = [&](int count) {
    const Vec3 start = arrow.position();
    for (int frame = 0; frame < count; ++frame) {
      frames(1);
      if (arrow.position() != start) return true;
    }
    return false;
  };
  constexpr int kAWhile = 60;  // frames, longer than one bob

  EXPECT_TRUE(moves_within(kAWhile)) << "once it shows";
  wait(5);
  EXPECT_FALSE(moves_within(5 * kAWhile)) << "at rest";
  shelf.get<ScrollView>().set_position({0.5f, 0});
  frames(1);
  EXPECT_TRUE(moves_within(kAWhile)) << "after the shelf moved";
  wait(5);
  EXPECT_FALSE(moves_within(5 * kAWhile)) << "at rest again";
}

}  // namespace
}  // namespace gloop
