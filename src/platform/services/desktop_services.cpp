/*
 * Connects the engine to the desktop: a curl network, SDL's way to open a browser, and a
 * preferences file in the user's data folder. The constructor installs them and loads the
 * preferences; poll() then moves downloads and the file on. Without a data folder, file_ stays
 * empty and saving is skipped.
 */
#include "platform/services/desktop_services.h"

#include <SDL.h>

#include "engine/core/failure.h"
#include "engine/services/links.h"

namespace gloop {
namespace {

void open_in_browser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_warning(std::string("The browser could not be opened: ") + SDL_GetError());
  }
}

}  // namespace

DesktopServices::DesktopServices() {
  set_network(network_);
  set_browser(open_in_browser);
  if (char* folder = SDL_GetPrefPath("", "gloop-kitchen")) {
    file_.emplace(std::filesystem::path(folder) / "preferences.json");
    // SDL allocated the string, so SDL must free it; the path above has its own copy.
    SDL_free(folder);
    file_->load(preferences());
  } else {
    log_warning(std::string("The preferences cannot be saved: ") + SDL_GetError());
  }
}

void DesktopServices::flush() {
  if (file_) file_->flush(preferences());
}

void DesktopServices::poll() {
  network_->poll();
  if (file_) file_->poll(preferences());
}

}  // namespace gloop
