#pragma once

#include <memory>
#include <optional>

#include "platform/services/curl_network.h"
#include "platform/services/preferences_file.h"

namespace gloop {

// Gives the current World saved preferences, a network and a browser. Make it after the World and
// before World::start(), and destroy it before the World: that saves the preferences a last time.
class DesktopServices {
 public:
  DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;
  ~DesktopServices() { flush(); }

  // Once a frame.
  void poll();
  // Saves the preferences now.
  void flush();

 private:
  std::optional<PreferencesFile> file_;  // empty if the user has no data folder
  std::shared_ptr<CurlNetwork> network_ = std::make_shared<CurlNetwork>();
};

}  // namespace gloop
