#pragma once

#include <chrono>

#include "platform/gl/renderer.h"
#include "platform/window/controls.h"
#include "platform/window/gl_window.h"
#include "platform/window/present_gate.h"

namespace gloop {

// True for an event after which the window must be drawn anew, whether or not the World changed:
// what it showed may be hidden, spoilt, of the wrong size or gone with the GL context.
bool spoils_the_picture(const SDL_Event& event);

// The window in which the current World is played.
class GameWindow {
 public:
  // Throws std::runtime_error, with one line for the user, if there is no display or no GL.
  GameWindow(const char* title, Input& input);
  ~GameWindow();

  // Feeds the Input, and has the cursor and the keyboard follow it. False once the user has closed
  // the window.
  bool poll_events();
  // Draws and presents the current World, unless the window already shows that very picture.
  void draw();
  // Sleeps until `moment`, or less if an event comes in first.
  void wait_until(std::chrono::steady_clock::time_point moment);
  int frames_presented() const { return frames_presented_; }

 private:
  void follow_input();
  void toggle_full_screen();

  GlWindow window_;
  gl::Renderer renderer_;
  Input& input_;
  Controls controls_;
  SDL_Sensor* accelerometer_ = nullptr;
  PresentGate gate_;
  int frames_presented_ = 0;
};

}  // namespace gloop
