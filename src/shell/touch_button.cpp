/*
 * Follows a finger from its landing on the button to its lift, in a sequence that spans many
 * frames. on_frame() looks for a new touch while buttonDown is false and hands the finger's id to
 * press(), which swells the button, shows its states and sends the messages. defaultScale holds
 * the resting size while the button is swollen, for swell() and on_disable() to return to.
 */
#include "shell/touch_button.h"

namespace gloop {

void TouchButton::on_start() {
  // The box takes the size of the picture, or 1 by 1 without one.
  if (!object().has<Collider>()) {
    const Rect area = object().has<SpriteRenderer>() ? object().sprite().picture().bounds()
                                                     : Rect::around({}, {1, 1});
    object().add<BoxCollider>(Vec3{area.width(), area.height(), 0.2f}, Vec3(area.centre()));
  }
  const bool sounds = buttonDownSound || buttonUpSound || buttonPressedSound;
  if (sounds && !object().has<AudioSource>()) object().add<AudioSource>();
}

// Deactivation cuts a press short; the button must not stay swollen.
void TouchButton::on_disable() {
  // The exchange also empties defaultScale, so the next press measures the resting size afresh.
  if (defaultScale && !object().active()) object().set_scale(*std::exchange(defaultScale, {}));
}

void TouchButton::on_frame() {
  if (buttonDown) return;
  for (const Touch& touch : input().touches()) {
    if (touch.phase != TouchPhase::Began || touch.on_widget) continue;
    if (object_under(touch.position) == object()) return run(press(touch.finger));
  }
}

Sequence TouchButton::press(int fingerId) {
  buttonDown = true;
  co_await swell(1, targetScale);
  show_state(buttonDownSound, buttonDownSprite);
  if (!TouchDown.empty()) targetObject.send(TouchDown, ObjectNumber);

  bool buttonPressed = true;  // the finger is over the button
  while (true) {
    co_await next_frame();
    const Touch* touch = input().touch(fingerId);
    // buttonPressed keeps its last value here, and that decides whether the lift counts as a
    // click.
    if (touch == nullptr || touch->phase == TouchPhase::Ended) break;
    if (is_under(object(), touch->position) == buttonPressed) continue;
    buttonPressed = !buttonPressed;
    if (buttonPressed) {
      co_await swell(1, targetScale);
      show_state(buttonDownSound, buttonDownSprite);
    } else {
      co_await swell(targetScale, 1);
      if (targetScale != 1) buttonDown = false;
      show_state(buttonUpSound, buttonUpSprite);
    }
  }

  if (buttonPressed) {
    co_await swell(targetScale, 1);
    show_state(buttonPressedSound, buttonPressedSprite);
    if (targetObject && !TouchUp.empty()) targetObject.send(TouchUp, ObjectNumber);
    co_await real_seconds(pressedWaitTime);
    show_state({}, buttonUpSprite);
  }
  buttonDown = false;
}

Sequence TouchButton::swell(float from, float to) {
  if (from == to) co_return;
  // Measured only when none is held: the way back starts from the swollen size, which must not be
  // taken for the resting one.
  if (!defaultScale) defaultScale = object().scale();
  const Vec3 rest = *defaultScale;
  // The small margin keeps rounding errors from adding a step at the very end. The exact final
  // size is set after the loop.
  for (float elapsed = 0; elapsed < scaleTime - 1e-4f; elapsed += kRealFrameTime) {
    object().set_scale(rest * blend(from, to, elapsed / scaleTime));
    co_await next_frame();
  }
  object().set_scale(rest * to);
  defaultScale = to == 1 ? std::nullopt : std::optional(rest);
}

void TouchButton::show_state(Sound sound, Sprite picture) const {
  if (sound && object().has<AudioSource>()) object().audio().play_once(sound);
  if (picture) object().sprite().set(picture);
}

}  // namespace gloop
