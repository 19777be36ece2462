#include "kit/captions.h"

namespace gloop {

void add_caption(Prop parent, std::string words, float y, int order) {
  parent.spawn("Plate").picture(Sprite("shell/ribbon"), order).at({0, y});
  parent.spawn("Caption").at({0, y}).text(std::move(words), {.size = 0.24f, .max_width = 1.52f},
                                          order + 1);
}

Prop dress_tile(Prop tile, Sprite picture, std::string words, int order) {
  add_caption(tile.picture(picture, order), std::move(words), -0.93f, order + 1);
  return tile;
}

}  // namespace gloop
