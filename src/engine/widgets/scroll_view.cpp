/*
 * Moves a content object inside a fixed viewport by changing its local position, here called the
 * offset. A layout places the children, sets the content area and returns the offset to zero;
 * travel() derives from that area the offsets between the two ends. A drag begins once the finger
 * has left the tap slack, and from then on the finger sets the offset and feeds the velocity. When
 * it lifts, on_frame() takes over: it glides, springs back from the ends and, after a drag,
 * settles on whole cells.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/scene.h"
#include "engine/draw/clip_area.h"

namespace gloop {
namespace {

constexpr float kAutoScrollDelay = 0.5f;  // seconds
constexpr float kLongestStretch = 1.2f;   // how far a finger can pull the content past an end
constexpr float kRestSpeed = 0.05f;       // units a second
constexpr float kRestDistance = 0.002f;
constexpr float kSettleSpeed = 1.5f;      // units a second: slower than this, a fling settles
constexpr float kSettleLookAhead = 0.3f;  // seconds of the glide that are left, when it settles
constexpr float kWholeCells = 0.001f;     // how short of a whole number of cells still counts

// Fractions for one frame.
constexpr float kSpeedFollowing = 0.4f;  // of the way to the finger's speed
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptPastEnd = 0.55f;
constexpr float kSpringBack = 0.18f;

// Past an end, the content follows less and less.
float stretched(float wanted, float low, float high) {
  const float end = std::clamp(wanted, low, high);
  const float excess = wanted - end;
  // The excess tends towards kLongestStretch but never reaches it: a finger 1.2 past the end moves
  // the content 0.4, as 1.2 * 1.2 / (1.2 + 2.4). Between the ends the excess is 0 and nothing
  // changes.
  return end + excess * kLongestStretch / (std::abs(excess) + 2 * kLongestStretch);
}

void glide(float& offset, float& speed, float low, float high) {
  offset += speed * kRealFrameTime;
  const float end = std::clamp(offset, low, high);
  speed *= offset == end ? kSpeedKept : kSpeedKeptPastEnd;
  if (std::abs(speed) < kRestSpeed) speed = 0;
  // Between the ends, `end` equals `offset`, so this line only acts on content that is past one.
  offset = std::abs(end - offset) < kRestDistance ? end : blend(offset, end, kSpringBack);
}

// Past an end it springs back; slower than kSettleSpeed it makes for the nearest place at which
// the cells line up with the viewport, counted in steps of `cell` from `low`.
void settle(float& offset, float& speed, float low, float high, float cell) {
  // A cell of 0 means that the axis does not scroll or was never laid out. Past an end, the spring
  // in glide() does the work instead.
  if (cell <= 0 || offset < low || offset > high || std::abs(speed) >= kSettleSpeed) return;
  const float ahead = offset + speed * kSettleLookAhead;
  // With `low` at -8, cells of 1.6 and content at rest at -4.9, 3.1 / 1.6 rounds to 2 cells, so
  // the goal is -4.8.
  const float goal = std::clamp(low + std::round((ahead - low) / cell) * cell, low, high);
  speed = 0;
  offset = std::abs(goal - offset) < kRestDistance ? goal : blend(offset, goal, kSpringBack);
}

// The room at each end of a lane of `cells` cells in a viewport `length` long.
float room_at_ends(float length, float cell, int cells) {
  if (cell <= 0) return 0;
  // A viewport of 8 holds two cells of 3, which leaves a room of 1 at each end. The small addition
  // keeps a quotient that rounding left just under a whole number from losing a cell.
  const float whole = std::floor(length / cell + kWholeCells);
  if (whole < 1 || static_cast<float>(cells) <= whole) return 0;
  return (length - whole * cell) / 2;
}

}  // namespace

void ScrollView::lay_out_row(Vec2 cell, int rows) { lay_out(cell, std::max(rows, 1), true); }

void ScrollView::lay_out_column(Vec2 cell, int columns) {
  lay_out(cell, std::max(columns, 1), false);
}

void ScrollView::lay_out(Vec2 cell, int lanes, bool as_row) {
  cell_ = cell;
  lanes_ = lanes;
  as_row_ = as_row;
  std::vector<Object> items = content_.children();
  std::erase_if(items, [](const Object& item) { return !item.active_self(); });
  const int count = static_cast<int>(items.size());
  // Rounded up, so that a last step that is only partly filled counts too: 7 items in 3 lanes take
  // 3 steps.
  const int steps = (count + lanes - 1) / lanes;
  const auto cells = [cell, as_row](int along, int across) {
    return Vec2{cell.x * static_cast<float>(as_row ? along : across),
                cell.y * static_cast<float>(as_row ? across : along)};
  };

  const Rect viewport = local_area();
  const Vec2 size = cells(steps, lanes);
  const Vec2 room{room_at_ends(viewport.width(), cell.x, as_row ? steps : lanes),
                  room_at_ends(viewport.height(), cell.y, as_row ? lanes : steps)};
  const float left = viewport.left + std::max(room.x, (viewport.width() - size.x) / 2);
  const float top = viewport.top - std::max(room.y, (viewport.height() - size.y) / 2);
  for (int i = 0; i < count; ++i) {
    const Vec2 middle = cells(i / lanes, i % lanes) + cell / 2;
    items[i].set_local_position({left + middle.x, top - middle.y, items[i].local_position().z});
  }
  // Never smaller than the viewport. With the room at both ends, the travel is a whole number of
  // cells: ten cells of 1.6 in a viewport of 8 travel 8, or five cells. That is why settle() can
  // count from `low` and still meet both ends.
  content_area = viewport.including({left + size.x + room.x, top - size.y - room.y});
  velocity_ = {};
  set_offset({});
}

// The content moves left to show its right end, so x runs from a negative offset up to the left
// end's. A viewport from -4 to 4 over content from -4 to 12 gives -8 to 0. Vertically the top end
// has the lowest offset.
Rect ScrollView::travel() const {
  const Rect viewport = local_area();
  const float at_left_end = viewport.left - content_area.left;
  const float at_top = viewport.top - content_area.top;
  return {std::min(at_left_end, viewport.right - content_area.right), at_top, at_left_end,
          std::max(at_top, viewport.bottom - content_area.bottom)};
}

Vec2 ScrollView::position() const {
  const Rect range = travel();
  // Clamped, so that content stretched past an end still reports 0 to 1.
  const Vec3 at = range.clamp(offset());
  return {range.width() > 0 ? (range.right - at.x) / range.width() : 0,
          range.height() > 0 ? (range.top - at.y) / range.height() : 1};
}

void ScrollView::set_position(Vec2 position) {
  const Rect range = travel();
  velocity_ = {};
  settling_ = false;
  move_along_axes(range
                      .clamp({blend(range.right, range.left, position.x),
                              blend(range.top, range.bottom, position.y)})
                      .xy());
}

Vec2 ScrollView::along_axes(Vec2 vector, Vec2 otherwise) const {
  return {axes_ == Scrolls::Vertically ? otherwise.x : vector.x,
          axes_ == Scrolls::Horizontally ? otherwise.y : vector.y};
}

void ScrollView::set_offset(Vec2 offset) {
  content_.set_local_position({offset.x, offset.y, content_.local_position().z});
}

void ScrollView::on_press(const Touch& /*touch*/) {
  velocity_ = {};
  settling_ = false;
}

void ScrollView::on_release(const Touch& /*touch*/) {
  // Only a drag leads to settling. The velocity is kept, so the glide carries on from the finger's
  // speed.
  settling_ = dragging_;
  dragging_ = false;
}

void ScrollView::on_drag(const Touch& touch) {
  const Vec2 finger = to_local(touch.position);
  if (!dragging_) {
    // Only movement along the scrolling axes counts, so a sideways list leaves an up and down drag
    // to a list around it.
    if (scrolled_away() || along_axes(touch.position - press_position()).length() < kTapSlack)
      return;
    dragging_ = true;
    // Measured from where the finger landed, not from where it is now, so the point that was
    // pressed comes back under the finger.
    grip_ = offset() - to_local(press_position());
    take_over_finger();
  }
  const Rect range = travel();
  const Vec2 wanted = finger + grip_;
  move_along_axes(
      {stretched(wanted.x, range.left, range.right), stretched(wanted.y, range.bottom, range.top)});
  const Vec2 step = along_axes(finger - to_local(touch.position - touch.movement));
  // This runs in frames without movement too, so a finger that pauses before it lifts loses its
  // speed: five still frames leave about 8 per cent of it.
  velocity_ = blend(velocity_, step / kRealFrameTime, kSpeedFollowing);
}

void ScrollView::on_cancel() {
  settling_ = dragging_;
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::on_frame() {
  if (dragging_) return;
  const Rect range = travel();
  Vec2 at = offset();
  if (settling_) {
    const Vec2 steps = along_axes(cell_);
    settle(at.x, velocity_.x, range.left, range.right, steps.x);
    settle(at.y, velocity_.y, range.bottom, range.top, steps.y);
    // Tested before glide() moves anything: settling is over once there is no speed left and
    // settle() has nothing more to shift.
    settling_ = velocity_ != Vec2{} || at != offset();
  }
  glide(at.x, velocity_.x, range.left, range.right);
  glide(at.y, velocity_.y, range.bottom, range.top);
  if (at != offset()) move_along_axes(at);
}

ScrollView& add_scroll_view(const Object& viewport, Rect area, Scrolls axes) {
  viewport.add<ClipArea>(area);
  return viewport.add<ScrollView>(area, axes, Prop(viewport).spawn("Content"));
}

Sequence auto_scroll(Object view, Vec2 from, Vec2 to, float duration) {
  co_await seconds(kAutoScrollDelay);
  // The object is looked at again after each frame, since it or its scroll view may have gone in
  // the meantime.
  for (float t = 0; t < 1 && view && view.has<ScrollView>();) {
    t += frame_time() / duration;
    view.get<ScrollView>().set_position(blend(from, to, std::min(t, 1.0f)));
    co_await next_frame();
  }
}

}  // namespace gloop
