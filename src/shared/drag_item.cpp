/*
 * Turns a swipe on a list entry into a copy of its template and moves that copy with the finger.
 * The press arms the entry, the first accepted swipe makes the copy, and from that frame on each
 * drag frame carries it and tries it on its spot through game().Name. Release and cancel both end
 * in let_go(), where a copy still in hand is judged by its tag and place.
 */
#include "shared/drag_item.h"

#include "engine/widgets/scroll_view.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Copies with these tags are used up by a drop in their area, and fall if they miss it.
struct DropArea {
  std::string_view tag;
  Rect area;
};
// The sides run left, bottom, right, top, so "Items" reaches from y -2.66 up to -0.09.
constexpr DropArea kDropAreas[] = {{"Items", {-2.62f, -2.66f, 2.51f, -0.09f}},
                                   {"Items2", {-2.62f, -0.59f, 2.51f, 1.09f}}};

void let_fall(const Object& piece) {
  Body& body = piece.add<Body>();
  body.kinematic = false;
  body.add_force({0, 0, -10});
  piece.set_scale({0.5f, 0.5f});
  piece.turn_by(360 * 360, 0.5f).ease(Ease::Linear);
  find("Falling_S").audio().play();
  piece.destroy_after(1.5f);
}

}  // namespace

void try_placing(const Object& piece, Vec3 point) {
  // Without the test for an empty name, a piece with an empty tag would pass the comparison.
  if (game().Name.empty() || piece.tag() != game().Name) return;
  const Object spot = find(game().Name);
  if (!spot.sprite().bounds().contains(point)) return;
  piece.destroy();
  spot.show();
  spot.punch_scale({0.2f, 0.2f}, 0.5f, 1, 0.5f).ease(Ease::Linear);
  praise(8);
  zembra::hit(spot);
}

void Drag_Item::on_press(const Touch& touch) {
  firstPressPos = to_pixels(touch.position);
  objGen = true;
  zembra::click();
  // Has to be set before a copy is carried, because try_placing() compares the copy's tag with it.
  game().Name = preFabInst.tag();
}

void Drag_Item::on_drag(const Touch& touch) {
  const Vec2 secondPressPos = to_pixels(touch.position);
  if (objGen && accepts_swipe(secondPressPos - firstPressPos)) {
    objGen = false;
    move = preFabInst.copy();
    move.set_scale({0.6f, 0.6f, 1});
  }
  if (move) carry(camera().to_world(touch.position).xy());
}

// The swipe is measured from the press, and `way` is its unit vector. A swipe of (30, -40) pixels
// gives (0.6, -0.8): 0.6 is not below 0.5, so it is not upright and `down` refuses it, but `right`
// takes it, as 0.8 is below 1. Its mirror image (-30, -40) fails `left`, which wants less than
// 0.5.
bool Drag_Item::accepts_swipe(Vec2 currentSwip) const {
  constexpr Vec2 kQuarter = kScreenPixels / 4;
  const Vec2 way = currentSwip.normalized();
  const bool upright = std::abs(way.x) < 0.5f;
  const auto noted = [](const char* line) {
    log(line);
    return true;
  };
  // Only this direction has a minimum length, an eighth of the screen's height.
  if (down && currentSwip.y < -kQuarter.y / 2 && upright) return noted("down swipe");
  if (up && currentSwip.y < kQuarter.y && way.y > 0 && upright) return noted("up swipe");
  if (currentSwip.y >= kQuarter.x) return false;
  if (left && way.x < 0 && std::abs(way.y) < 0.5f) return noted("left swipe");
  return right && way.x > 0 && std::abs(way.y) < 1;
}

void Drag_Item::carry(Vec3 point) const {
  move.set_position(kPieceRange.clamp(point));
  srct.get<ScrollView>().disable();
  move.set_parent(find("Parent"));
  // Gets the finger's own point, not the clamped position, so a finger beyond kPieceRange is still
  // tested where it really is.
  try_placing(move, point);
}

// A copy with neither tag is left lying where the finger let it go.
void Drag_Item::drop() const {
  for (const auto& [tag, area] : kDropAreas) {
    if (move.tag() != tag) continue;
    if (!area.contains(move.position())) return let_fall(move);
    move.set_position({0.03f, 3.46f});
    move.set_scale({1, 1});
    move.destroy();
  }
}

void Drag_Item::let_go() {
  // Comes before `move` is emptied, since drop() works on that handle.
  if (move) drop();
  // The whole list may be on its way out.
  if (srct && srct.has<ScrollView>()) srct.get<ScrollView>().enable();
  objGen = false;
  move = {};
}

}  // namespace gloop
