#pragma once

#include "platform/gl/renderer.h"
#include "platform/window/controls.h"
#include "platform/window/gl_window.h"

namespace gloop {

// The window in which the current World is played.
class GameWindow {
 public:
  // Throws std::runtime_error, with one line for the user, if there is no display or no GL.
  GameWindow(const char* title, Input& input);
  ~GameWindow();

  // Feeds the Input, and has the cursor and the keyboard follow it. False once the user has closed
  // the window.
  bool poll_events();
  void draw();

 private:
  void follow_input();
  void toggle_full_screen();

  GlWindow window_;
  gl::Renderer renderer_;
  Input& input_;
  Controls controls_;
  SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace gloop
