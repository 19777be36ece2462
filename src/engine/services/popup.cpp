/*
 * Builds the layers that ads and the rating popup share: a root that survives scene changes,
 * optionally veiled, to which pictures and a closing cross are added as children.
 */
#include "engine/services/popup.h"

#include "engine/widgets/button.h"
#include "engine/widgets/plate.h"

namespace gloop::popup {

Prop spawn_layer(std::string name) {
  const Prop layer = spawn(std::move(name)).with<Canvas>();
  layer.keep_across_scenes();
  return layer;
}

Prop spawn_veiled_layer(std::string name) {
  constexpr Color kVeil = rgb(0x3a1f4d).with_alpha(0.6f);
  return spawn_layer(std::move(name)).with<Plate>(kView, kVeil, kVeilOrder).with<Blocker>();
}

Vec2 add_fitted_picture(const Prop& parent, Sprite picture, Vec2 room, int order) {
  const Rect bounds = picture.bounds();
  // The smaller ratio wins, so the whole picture fits undistorted: 9.6 by 1 in a room of 4.8 by
  // 0.75 gives min(0.5, 0.75) = 0.5, hence 4.8 by 0.5. The bounds must not be empty.
  const float scale = std::min(room.x / bounds.width(), room.y / bounds.height());
  // Bounds need not be centred on the picture's origin; the scaled offset makes up for that.
  parent.spawn("Picture").picture(picture, order).scaled(scale).at(-bounds.centre() * scale);
  return bounds.size() * scale;
}

void add_cross(const Prop& parent, Vec2 position, int order, std::function<void()> close) {
  parent.spawn("Close").picture(art("cross"), order).at(position).with<Button>(std::move(close));
}

}  // namespace gloop::popup
