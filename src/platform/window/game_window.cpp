/*
 * Runs the window on the screen: poll_events() passes SDL's events to the controls, draw() paints
 * the letterboxed picture, and wait_until() passes the time between frames. The first two meet in
 * the gate: events that may have harmed the picture invalidate it, and draw() asks it whether to
 * present at all.
 */
#include "platform/window/game_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/core/assets.h"

namespace gloop {
namespace {

constexpr Color kBarColor = rgb(0x3b2450);

// Gives the first accelerometer, or null if there is none, which the destructor allows for.
SDL_Sensor* open_accelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

void set_icon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load((catalog::folder() + "/app/icon@1x.png").c_str());
  // Without the picture the window just keeps its default icon.
  if (icon != nullptr) SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

bool spoils_the_picture(const SDL_Event& event) {
  constexpr std::array kWindowChanges{
      SDL_WINDOWEVENT_SHOWN,    SDL_WINDOWEVENT_EXPOSED,      SDL_WINDOWEVENT_MOVED,
      SDL_WINDOWEVENT_RESIZED,  SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED,
      SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_DISPLAY_CHANGED};
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return std::ranges::find(kWindowChanges, event.window.event) != kWindowChanges.end();
    // A GL context may be lost while the app is away, and the render targets with it.
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return true;
    default:
      return false;
  }
}

GameWindow::GameWindow(const char* title, Input& input)
    : window_(GlWindow::Kind::OnScreen, title, kScreenPixels.x, kScreenPixels.y),
      input_(input),
      controls_(input),
      accelerometer_(open_accelerometer()) {
  // Makes Android's back button arrive as the key SDLK_AC_BACK, which the controls take as back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(window_.get(), kScreenPixels.x / 4, kScreenPixels.y / 4);
  set_icon(window_.get());
  SDL_GL_SetSwapInterval(1);
}

GameWindow::~GameWindow() {
  if (accelerometer_ != nullptr) SDL_SensorClose(accelerometer_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool GameWindow::poll_events() {
  follow_input();
  // Pumped before the size and orientation are read, so that they match the events handled below.
  SDL_PumpEvents();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  controls_.set_window_size(width, height);
  controls_.set_orientation(SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_.get())));

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    // Repeats are left out, or holding the key would flip the mode back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
      toggle_full_screen();
    }
    if (spoils_the_picture(event)) gate_.invalidate();
    controls_.handle(event);
  }
  return true;
}

void GameWindow::draw() {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  int width = 0, height = 0;
  // This size is in pixels, while poll_events() uses the window's own units, in which the mouse is
  // given.
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  const Letterbox box = Letterbox::in_window(width, height);
  // GL measures from the bottom: in a window 1000 high, a box 700 high that starts 100 below the
  // top has its lower edge at 200.
  const gl::Viewport view{0, box.left, height - box.top - box.height, box.width, box.height};
  const DrawList& list = renderer_.prepare(view.density());
  // The list is prepared even for a frame that is then skipped, because the gate decides by it.
  if (!gate_.should_present(list, width, height, renderer_.list_tells_all())) return;

  // Clears the whole window to the colour of the bars, and the picture is then painted over the
  // middle.
  if (box.width != width || box.height != height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  renderer_.paint(view);
  SDL_GL_SwapWindow(window_.get());
  ++frames_presented_;
}

void GameWindow::wait_until(std::chrono::steady_clock::time_point moment) {
  // SDL counts in whole milliseconds: the rest is slept.
  const auto left =
      std::chrono::floor<std::chrono::milliseconds>(moment - decltype(moment)::clock::now());
  // Returns early when an event comes, and the null leaves that event in the queue for
  // poll_events(). With 16.7 ms left, it waits up to 16 ms here and sleeps the rest.
  if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) {
    return;
  }
  std::this_thread::sleep_until(moment);
}

void GameWindow::follow_input() {
  SDL_ShowCursor(input_.pointer_visible ? SDL_ENABLE : SDL_DISABLE);
  // Compared with SDL's own state, so that text input is started or stopped only when it differs.
  if (input_.wants_text != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input_.wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

void GameWindow::toggle_full_screen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so this test
  // recognises the mode set below.
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace gloop
