#include "kit/choice_list.h"

#include "engine/widgets/widgets.h"
#include "kit/list_cues.h"
#include "kit/orders.h"
#include "kit/stage.h"

namespace gloop {
namespace {

constexpr float kCell = 1.4f;  // a tile and room around it
constexpr float kCueBeyond = 0.3f;  // from the end of the shelf's window, over its rim
constexpr float kLargestPicture = 0.85f;

// A picture whose corners keep their size while its middle stretches.
class Panel : public Drawable {
 public:
  Panel(Sprite picture, Vec2 size, int sorting_order, Color paint)
      : picture_(picture), area_(Rect::around({}, size)) {
    order = sorting_order;
    color = paint;
  }

  void draw(Painter& painter) const override {
    const float corner = picture_.bounds().width() / 2;
    const float x[] = {area_.left, area_.left + corner, area_.right - corner, area_.right};
    const float y[] = {area_.bottom, area_.bottom + corner, area_.top - corner, area_.top};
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
};

}  // namespace

Prop add_panel(const Prop& prop, Vec2 size, int order, Color color) {
  return prop.with<Panel>(kKit("panel"), size, order, color)
      .with<Panel>(kKit("panel_rim"), size + Vec2{0.3f, 0.3f}, order, kWhite);
}

Prop choice_list(const Prop& panel, std::string name, Vec2 size, const Choices& choices) {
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
    const float fit = kLargestPicture / std::max(bounds.width(), bounds.height());
    tile.spawn("picture")
        .at(bounds.centre() * -fit)
        .scaled(fit)
        .picture(picture, order::kPanel + 2);

    tile.add<Button>(choices.target, choices.message, number++).clicked.add([=] {
      for (const Object& other : content.children()) other.sprite().set(plain);
      tile.sprite().set(chosen);
    });
  }
  // Across the shelf, its lanes share what room there is.
  const Vec2 window = view.local_area().size();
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
