/*
 * Translates SDL's events into calls on the shared Input. Touches, the mouse and its mirror image
 * are all sources that go through press(), move() and lift(), which keep them in one table of
 * slots; a slot's index is the finger number that the game sees. Positions pass through the
 * letterbox first, so the window size must be set before events are handled.
 */
#include "platform/window/controls.h"

namespace gloop {

void Controls::set_window_size(int width, int height) {
  window_size_ = {static_cast<float>(width), static_cast<float>(height)};
  letterbox_ = Letterbox::in_window(width, height);
}

void Controls::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL repeats touches as mouse events and the other way round.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handle_touch(event.tfinger);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) move_mouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Moves first, so that the press lands where the button went down even if no motion event
      // came before it.
      move_mouse(event.button.x, event.button.y);
      event.type == SDL_MOUSEBUTTONDOWN ? press(kMouse, mouse_) : lift(kMouse);
      // Comes after the press or lift, because the mirror depends on whether the mouse holds a
      // slot.
      update_mirror();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(event.key);
      break;
    case SDL_TEXTINPUT:
      if (input_.wants_text) input_.type(event.text.text);
      break;
    case SDL_SENSORUPDATE:
      handle_motion(event.sensor);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) let_go();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      let_go();
      break;
  }
}

void Controls::handle_touch(const SDL_TouchFingerEvent& event) {
  const Source source{event.touchId, event.fingerId};
  // A touch comes as fractions of the window: 0.5 across a width of 960 is 480.
  const Vec2 position = letterbox_.to_view({event.x * window_size_.x, event.y * window_size_.y});
  if (event.type == SDL_FINGERDOWN) press(source, position);
  if (event.type == SDL_FINGERMOTION) move(source, position);
  if (event.type == SDL_FINGERUP) lift(source);
}

void Controls::handle_key(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Handled before repeats are dropped, so that holding the key goes on erasing.
  if (event.keysym.sym == SDLK_BACKSPACE && down && input_.wants_text) input_.erase();
  if (event.repeat) return;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      input_.set_back(down);
      break;
    case SDLK_SPACE:
      // While text is wanted, space is a letter and must not shake; letting go of it still ends a
      // shake.
      input_.set_shaking(down && !input_.wants_text);
      break;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      (event.keysym.sym == SDLK_LSHIFT ? left_shift_ : right_shift_) = down;
      update_mirror();
      break;
  }
}

// The sensor gives the force that holds the device up, along the axes of its upright position.
void Controls::handle_motion(const SDL_SensorEvent& event) {
  // Turned round and in units of standard gravity: a device at rest upright reads about (0, 9.8,
  // 0), which gives (0, -1, 0). In landscape, a reading of 9.8 along x gives (-1, 0, 0), which the
  // case below turns into (0, -1, 0) again.
  const Vec3 g = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
  switch (orientation_) {
    case SDL_ORIENTATION_LANDSCAPE:
      return input_.set_acceleration({-g.y, g.x, g.z});
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return input_.set_acceleration({g.y, -g.x, g.z});
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return input_.set_acceleration({-g.x, -g.y, g.z});
    default:
      return input_.set_acceleration(g);
  }
}

void Controls::move_mouse(int x, int y) {
  const Vec2 position = letterbox_.to_view({x + 0.5f, y + 0.5f});
  // Stores the new position and compares the old one with it. The moves below do nothing for a
  // source that is not down.
  if (std::exchange(mouse_, position) == position) return;
  move(kMouse, mouse_);
  move(kMirror, {-mouse_.x, mouse_.y});
}

// May be called at any time: press() ignores a source that is already down, and lift() one that is
// not.
void Controls::update_mirror() {
  const bool wanted = (left_shift_ || right_shift_) && finger_of(kMouse);
  wanted ? press(kMirror, {-mouse_.x, mouse_.y}) : lift(kMirror);
}

// The releases may go to another window or never come, so everything held is let go here. With the
// table empty, a late lift finds no slot and does not reach the game.
void Controls::let_go() {
  fingers_ = {};
  left_shift_ = right_shift_ = false;
  input_.lift_all_fingers();
  input_.set_back(false);
  input_.set_shaking(false);
}

// Given nullopt, it finds the first free slot.
std::optional<int> Controls::finger_of(std::optional<Source> source) const {
  const auto found = std::ranges::find(fingers_, source);
  if (found == fingers_.end()) return std::nullopt;
  return static_cast<int>(found - fingers_.begin());
}

// A finger on the bars or beyond the window counts as on the edge of the view: it must not reach
// the things that wait outside.
void Controls::press(Source source, Vec2 position) {
  const std::optional<int> free = finger_of(std::nullopt);
  // With all ten slots taken, a further touch is ignored, and so are its moves and its lift.
  if (!free || finger_of(source)) return;
  fingers_[*free] = source;
  input_.finger_down(*free, kView.clamp(position).xy(), source.first == SDL_MOUSE_TOUCHID);
}

void Controls::move(Source source, Vec2 position) {
  if (const auto finger = finger_of(source))
    input_.finger_move(*finger, kView.clamp(position).xy());
}

void Controls::lift(Source source) {
  if (const auto finger = finger_of(source)) {
    fingers_[*finger].reset();
    input_.finger_up(*finger);
  }
}

}  // namespace gloop
