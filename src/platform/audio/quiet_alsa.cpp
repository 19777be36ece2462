#include "platform/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace gloop {
namespace {

// ALSA's type for the function that it gives each of its error messages.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);

void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

}  // namespace

void quiet_alsa() {
  // The library that SDL opens for sound, if it is there; it stays loaded for SDL to find.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using SetHandler = int (*)(ErrorHandler);
  if (auto set_handler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set_handler(say_nothing);
  }
}

}  // namespace gloop
