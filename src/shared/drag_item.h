#pragma once

#include "engine/engine.h"
#include "engine/widgets/widget.h"

namespace gloop {

// Where a piece from a list can be carried.
inline constexpr Rect kPieceRange{-3, -3, 5, 1.822f};

// If `piece` is the one in hand (its tag is GameManager::Name) and `point` is inside the picture of
// the spot of that name, the piece is used up and the spot shows.
void try_placing(const Object& piece, Vec3 point);

// An entry of a scrolling list. A swipe from it pulls out a copy of its template, which follows the
// finger.
class Drag_Item : public Widget {
 public:
  Object srct;        // the scroll view that it is in
  Object preFabInst;  // the template; its tag is the name of the spot that it belongs on
  // The directions of the swipes that make a copy.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  Object move;  // the copy under the finger

 protected:
  void on_press(const Touch& touch) override;
  void on_drag(const Touch& touch) override;
  void on_release(const Touch& /*touch*/) override { let_go(); }
  void on_cancel() override { let_go(); }

 private:
  bool accepts_swipe(Vec2 currentSwip) const;
  void carry(Vec3 point) const;
  void drop() const;
  void let_go();

  Vec2 firstPressPos;   // screen pixels
  bool objGen = false;  // it is pressed, and has made no copy yet
};

}  // namespace gloop
