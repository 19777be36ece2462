#pragma once

#include <string>
#include <string_view>

#include "engine/draw/drawable.h"

namespace gloop {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 0.4f;  // the height of an em, in world units
  Color color = rgb(0x4a2c5a);
  Color outline = {1, 1, 1, 0};
  Align align = Align::Centre;
  float max_width = 0;  // wider text is drawn smaller; 0 for no limit
};

// Lines of UTF-8 text, centred on the pivot from top to bottom.
class Label : public Drawable {
 public:
  explicit Label(std::string content = {}, TextStyle look = {}, int sorting_order = 0)
      : text(std::move(content)), style(look) {
    color = look.color;
    order = sorting_order;
  }

  std::string text;
  TextStyle style;  // its colour is only the start value of `color`

  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;
};

}  // namespace gloop
