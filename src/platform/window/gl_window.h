#pragma once

#include <SDL.h>

#include <memory>

namespace gloop {

// An SDL window whose OpenGL ES 3.0 context is current.
class GlWindow {
 public:
  enum class Kind { OnScreen, Offscreen };

  // Throws std::runtime_error, with one line for the user, if there is no display or no such GL.
  GlWindow(Kind kind, const char* title, int width, int height);

  SDL_Window* get() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace gloop
