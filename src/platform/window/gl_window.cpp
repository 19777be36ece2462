#include "platform/window/gl_window.h"

#include <stdexcept>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gloop {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Where there can be no Wayland, trying it would only make its library print an error of its own.
void skip_absent_wayland() {
#ifdef __LINUX__
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
  }
#endif
}

// Lets each scene's pictures reuse the memory of the last one's: fresh memory is slow to come by,
// and each decoding thread would otherwise hoard a heap of its own. It must come before GL's
// threads.
void share_one_heap() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  share_one_heap();
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl-C into an event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    skip_absent_wayland();
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no usable display");

  // Without a display SDL falls back on drivers whose windows nobody can see.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  if (kind == Kind::OnScreen && unseen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no usable display");
  }
}

GlWindow::GlWindow(Kind kind, const char* title, int width, int height) : video_(kind) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 flags =
      kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_OPENGL | flags));
  if (!window_) fail("cannot open a window for OpenGL ES 3.0");
  context_.reset(SDL_GL_CreateContext(get()));
  if (!context_) fail("no usable OpenGL ES 3.0");
}

}  // namespace gloop
