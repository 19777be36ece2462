#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/core/input.h"
#include "platform/window/letterbox.h"

namespace gloop {

// Turns SDL's events into the game's Input: touches, the mouse as a finger, keys and motion.
class Controls {
 public:
  explicit Controls(Input& input) : input_(input) {}

  // In the units of mouse events, which are not pixels on a high-DPI display.
  void set_window_size(int width, int height);
  // How far the picture is turned from the device's upright position.
  void set_orientation(SDL_DisplayOrientation orientation) { orientation_ = orientation; }
  void handle(const SDL_Event& event);

 private:
  // What is down: a finger of a touch device, the mouse, or the mouse's mirror image.
  using Source = std::pair<SDL_TouchID, SDL_FingerID>;
  static constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};
  static constexpr Source kMirror{SDL_MOUSE_TOUCHID, 1};

  void handle_touch(const SDL_TouchFingerEvent& event);
  void handle_key(const SDL_KeyboardEvent& event);
  void handle_motion(const SDL_SensorEvent& event);
  void move_mouse(int x, int y);
  void update_mirror();
  void let_go();

  std::optional<int> finger_of(std::optional<Source> source) const;
  void press(Source source, Vec2 position);
  void move(Source source, Vec2 position);
  void lift(Source source);

  Input& input_;
  Vec2 window_size_{1, 1};
  Letterbox letterbox_;
  SDL_DisplayOrientation orientation_ = SDL_ORIENTATION_UNKNOWN;
  std::array<std::optional<Source>, 10> fingers_;  // by the game's finger number
  Vec2 mouse_;
  bool left_shift_ = false, right_shift_ = false;
};

}  // namespace gloop
