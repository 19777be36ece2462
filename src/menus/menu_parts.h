#pragma once

// What the menu scenes are built from.

#include <string>

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "kit/buttons.h"
#include "kit/captions.h"

namespace gloop {

inline constexpr Folder kMenuArt{"shell"};

// Of the round buttons along the top.
inline constexpr float kTopButtonScale = 0.88f;

// Makes `popup` dim the scene and keep fingers from it, and gives it a panel. What stands on the
// panel takes the sorting orders from `order + 2`.
Prop dress_popup(Prop popup, Sprite panel, int order);
// The cross on the top right corner of a popup.
Prop add_close_button(Prop popup, std::string name, int order);

Prop spawn_music_toggle(Vec2 position, int order);
// Bubbles and sparkles that rise through the view without end.
void spawn_rising_bubbles(int order);

// Endless idle motions, of the picture only: the place to touch stays still.
class Idle : public Component {
 public:
  enum Kind { Breathe, Squish, Sway, Hop };
  explicit Idle(Kind kind, float head_start = 0) : kind_(kind), time_(head_start) {}

  void on_frame() override;

 private:
  Kind kind_;
  float time_;  // seconds
};

}  // namespace gloop
