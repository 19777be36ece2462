/*
 * Builds a scrolling shelf of picture buttons on a stretchable panel, and later fits that panel to
 * the tiles still active. choice_list() puts the panels and the scroll view on one prop, which is
 * why fit_shelf() can find both again from the shelf alone. fit_shelf() only sets a goal length;
 * each Panel then eases towards it in its own frames. The shelf's window and tiles keep their
 * layout meanwhile.
 */
#include "kit/choice_list.h"

#include "engine/widgets/widgets.h"
#include "kit/list_cues.h"
#include "kit/orders.h"
#include "kit/stage.h"

namespace gloop {
namespace {

constexpr float kCell = kChoiceCell;
constexpr float kCueBeyond = 0.3f;  // from the end of the shelf's window, over its rim
constexpr float kLargestPicture = 0.85f;

// A picture whose corners keep their size while its middle stretches.
class Panel : public Drawable {
 public:
  Panel(Sprite picture, Vec2 size, int sorting_order, Color paint)
      : picture_(picture), area_(Rect::around({}, size)), full_(size), goal_(size) {
    order = sorting_order;
    color = paint;
  }

  // Makes it grow or shrink about its middle, within a few frames, to `length` less than it was
  // made along one side.
  void shorten_by(float length, bool along_x) {
    // Measured from the full size, not the present one, so repeated calls don't add up and a
    // length of 0 restores the panel.
    goal_ = full_ - (along_x ? Vec2{length, 0} : Vec2{0, length});
  }

  void on_frame() override {
    constexpr float kStep = 0.2f;  // of the way, a frame
    constexpr float kClose = 0.002f;
    Vec2 size = area_.size();
    // Each frame covers a fifth of what is left, which alone would never quite arrive; the last
    // 0.002 is therefore a jump.
    size = (size - goal_).length() < kClose ? goal_ : blend(size, goal_, kStep);
    area_ = Rect::around({}, size);
  }

  void draw(Painter& painter) const override {
    // Corners are drawn half a picture wide, so a panel needs sides of at least one picture's
    // width for them not to overlap.
    const float corner = picture_.bounds().width() / 2;
    const float x[] = {area_.left, area_.left + corner, area_.right - corner, area_.right};
    const float y[] = {area_.bottom, area_.bottom + corner, area_.top - corner, area_.top};
    // The middle column and row sample just the picture's centre line, so they can stretch to any
    // length without distorting the corners.
    constexpr float kUv[] = {0, 0.5f, 0.5f, 1};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        painter.quad(picture_, object().placement(), {x[column], y[row], x[column + 1], y[row + 1]},
                     color, {kUv[column], 1 - kUv[row], kUv[column + 1], 1 - kUv[row + 1]});
      }
    }
  }
  std::optional<Rect> visible_area() const override { return area_; }

 private:
  Sprite picture_;
  Rect area_;
  Vec2 full_;  // as it was made
  Vec2 goal_;  // what it grows or shrinks to
};

}  // namespace

// Expects a shelf from choice_list(), since it reads the ScrollView and the panels from it.
void fit_shelf(const Prop& shelf) {
  const ScrollView& view = shelf.get<ScrollView>();
  const bool along_x = view.axes() == Scrolls::Horizontally;
  const Rect window = view.local_area();
  // The number of lanes isn't stored, so it is recovered from the window: 2.7 across is 1.93 cells
  // and rounds to 2.
  const int lanes = std::max(
      1, static_cast<int>(std::lround((along_x ? window.height() : window.width()) / kCell)));
  const std::vector<Object> tiles = view.content().children();
  const int shown = static_cast<int>(std::ranges::count_if(tiles, &Object::active_self));
  // The small addition keeps a window of exactly three cells from being floored to 2 by a rounding
  // error.
  const float room = std::floor((along_x ? window.width() : window.height()) / kCell + 0.001f);
  const float steps = std::ceil(static_cast<float>(shown) / static_cast<float>(lanes));
  // With room for 4 steps, 5 tiles in 2 lanes need 3, so one cell of 1.4 goes. One step is kept
  // even when no tile is active, and a shelf with more tiles than room loses nothing.
  const float empty = std::max(0.0f, room - std::max(steps, 1.0f)) * kCell;
  // Fill and rim are two Panels on the same prop; shortening both by the same length keeps the
  // rim's width.
  for (Component* component : shelf.components()) {
    if (auto* panel = dynamic_cast<Panel*>(component)) panel->shorten_by(empty, along_x);
  }
}

Prop add_panel(const Prop& prop, Vec2 size, int order, Color color) {
  return prop.with<Panel>(kKit("panel"), size, order, color)
      .with<Panel>(kKit("panel_rim"), size + Vec2{0.3f, 0.3f}, order, kWhite);
}

Prop choice_list(const Prop& panel, std::string name, Vec2 size, const Choices& choices) {
  // A square shelf counts as lying, and scrolls sideways.
  const bool upright = size.y > size.x;
  const Prop shelf = add_panel(panel.spawn(std::move(name)), size, order::kPanel, rgb(0xe9dcff));
  ScrollView& view = add_scroll_view(shelf, Rect::around({}, size - Vec2{0.1f, 0.1f}),
                                     upright ? Scrolls::Vertically : Scrolls::Horizontally);
  const Prop content = view.content();
  const Sprite plain = kKit("tile");
  const Sprite chosen = kKit("tile_chosen");

  int number = choices.first_number;
  for (const Sprite& picture : choices.pictures) {
    const Prop tile = content.spawn("Choice" + std::to_string(number));
    tile.picture(plain, order::kPanel + 1);
    const Rect bounds = picture.bounds();
    // The longer side becomes 0.85; the offset below then cancels a pivot that is off the
    // picture's centre.
    const float fit = kLargestPicture / std::max(bounds.width(), bounds.height());
    tile.spawn("picture")
        .at(bounds.centre() * -fit)
        .scaled(fit)
        .picture(picture, order::kPanel + 2);

    // The handler copies what it uses, because clicks come after this function has returned. It
    // resets all tiles before marking one, so at most one stays marked.
    tile.add<Button>(choices.target, choices.message, number++).clicked.add([=] {
      for (const Object& other : content.children()) other.sprite().set(plain);
      tile.sprite().set(chosen);
    });
  }
  // Across the shelf, its lanes share what room there is.
  const Vec2 window = view.local_area().size();
  // Two lanes in a window 2.2 across get 1.1 each; with more room they stop at a full cell.
  const float across = std::min(kCell, (upright ? window.x : window.y) / choices.lanes);
  if (upright) {
    view.lay_out_column({across, kCell}, choices.lanes);
  } else {
    view.lay_out_row({kCell, across}, choices.lanes);
  }
  add_more_cues(shelf, kCueBeyond, order::kPanel + 3);
  return shelf;
}

}  // namespace gloop
