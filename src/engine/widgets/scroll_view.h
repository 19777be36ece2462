#pragma once

#include "engine/core/prop.h"
#include "engine/widgets/widget.h"

namespace gloop {

enum class Scrolls { Horizontally, Vertically, BothWays };

// A window on a larger content object that follows the finger, glides on and springs back from its
// ends. Switching it off in the middle of a drag leaves the content where it is.
//
//   ScrollView& list = add_scroll_view(spawn("P"), {-4, -1, 4, 1}, Scrolls::Horizontally);
//   for (...) list.content().spawn("Item").picture(...).with<Button>(...);
//   list.lay_out_row({1.6f, 2});
class ScrollView : public Widget {
 public:
  ScrollView(Rect viewport, Scrolls axes, Object content)
      : Widget(viewport), content_area(viewport), axes_(axes), content_(content) {}

  // What can be scrolled to, around the content's pivot. The layouts set it.
  Rect content_area;

  Prop content() const { return content_; }
  Scrolls axes() const { return axes_; }
  Rect travel() const;  // the offsets of the content between its ends

  // These put the content's active children in the middles of cells of that size, and go to the
  // beginning. A row runs to the right, filling `rows` cells from the top at each step; a column
  // runs down, filling `columns` cells from the left. What is smaller than the viewport is centred.
  // What is longer gets room at both ends, so that at either end, and wherever a fling comes to
  // rest, as many whole cells as fit fill the viewport and the room left over is shared out.
  void lay_out_row(Vec2 cell, int rows = 1);
  void lay_out_column(Vec2 cell, int columns = 1);
  // The same again with the cells of the last layout, after children came or went.
  void lay_out_again() { lay_out(cell_, lanes_, as_row_); }

  // 0 to 1 on each axis: x is 0 at the left end, y is 1 at the top. Setting it ends a glide, and
  // does nothing to an axis that does not scroll.
  Vec2 position() const;
  void set_position(Vec2 position);

  void on_frame() override;

 protected:
  void on_press(const Touch& touch) override;
  void on_drag(const Touch& touch) override;
  void on_release(const Touch& /*touch*/) override;
  void on_cancel() override;
  bool scrolls() const override { return true; }

 private:
  void lay_out(Vec2 cell, int lanes, bool as_row);
  Vec2 along_axes(Vec2 vector, Vec2 otherwise = {}) const;
  Vec2 offset() const { return content_.local_position().xy(); }
  void set_offset(Vec2 offset);
  void move_along_axes(Vec2 to) { set_offset(along_axes(to, offset())); }

  Scrolls axes_;
  Object content_;
  Vec2 cell_;  // of the last layout; 0 where there was none
  int lanes_ = 1;
  bool as_row_ = true;
  bool dragging_ = false;
  bool settling_ = false;  // let go after a drag: comes to rest where whole cells show
  Vec2 grip_;              // from the finger to the content's pivot, while dragging
  Vec2 velocity_;          // local units a second
};

// Makes `viewport` a scroll view that clips to `area`, with a new child "Content".
ScrollView& add_scroll_view(const Object& viewport, Rect area, Scrolls axes);

// Shows what a list holds: waits 0.5 s, then moves the object's scroll view evenly from one
// position to the other. It does nothing without a scroll view.
//
//   run(auto_scroll(find("P"), {1, 1}, {0, 0}, 2));
Sequence auto_scroll(Object view, Vec2 from, Vec2 to, float duration);

}  // namespace gloop
