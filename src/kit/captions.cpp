/*
 * Puts pictures and text on props and gives each layer its own sorting order, so that lettering
 * lies over its ribbon and the ribbon over the tile.
 */
#include "kit/captions.h"

#include "kit/orders.h"

namespace gloop {

void add_caption(Prop parent, std::string words, float y, int order) {
  parent.spawn("Plate").picture(Sprite("shell/ribbon"), order).at({0, y});
  parent.spawn("Caption").at({0, y}).text(std::move(words), {.size = 0.24f, .max_width = 1.52f},
                                          order + 1);
}

// With `order` 5 the picture takes 5, the ribbon 6 and the words 7.
Prop dress_tile(Prop tile, Sprite picture, std::string words, int order) {
  add_caption(tile.picture(picture, order), std::move(words), -0.93f, order + 1);
  return tile;
}

Prop grow_in(const Prop& offer) {
  // The scale drops to 0 at once; OutBack then overshoots full size before it settles.
  offer.scaled(0).scale_to({1, 1}, 0.35f).ease(Ease::OutBack);
  return offer;
}

Prop add_readout(const Prop& plate, Sprite picture, const Readout& readout) {
  plate.picture(picture, order::kPanel);
  return plate.spawn(readout.name)
      .at(readout.at)
      .text(readout.text, readout.style, order::kPanel + 1);
}

}  // namespace gloop
