#pragma once

#include "engine/engine.h"

namespace gloop {

// The button of the scenes. It takes any finger that lands on its collider where nothing covers it,
// swells while held, and sends messages to its target. It runs in real time, so it also works while
// game time is stopped.
class TouchButton : public Component {
 public:
  TouchButton() = default;
  // A button that sends `release_message` when it is clicked.
  TouchButton(Object target, std::string release_message, int number = 0)
      : ObjectNumber(number), targetObject(target), TouchUp(std::move(release_message)) {}

  int ObjectNumber = 0;  // sent with both messages
  Object targetObject;
  std::string TouchDown;  // sent when a press begins, unless empty
  std::string TouchUp;    // sent when it ends over the button, unless empty

  // Each of these may be left unset.
  Sprite buttonDownSprite;
  Sprite buttonUpSprite;
  Sprite buttonPressedSprite;
  Sound buttonDownSound = sfx("button");
  Sound buttonUpSound;
  Sound buttonPressedSound;

  float targetScale = 1.1f;      // while held; 1 for no swelling
  float scaleTime = 0.05f;       // seconds
  float pressedWaitTime = 0.3f;  // seconds after a click in which it takes no press

  void on_start() override;
  void on_enable() override { buttonDown = false; }
  void on_disable() override;
  void on_frame() override;
  bool takes_presses() const override { return !buttonDown; }

 private:
  Sequence press(int fingerId);
  Sequence swell(float from, float to);
  void show_state(Sound sound, Sprite picture) const;

  bool buttonDown = false;           // a press is running
  std::optional<Vec3> defaultScale;  // set while the button is larger than this
};

}  // namespace gloop
