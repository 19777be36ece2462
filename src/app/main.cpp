#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "app/scene_list.h"
#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "platform/audio/mixer.h"
#include "platform/services/desktop_services.h"
#include "platform/window/frame_clock.h"
#include "platform/window/game_window.h"

namespace gloop {
namespace {

constexpr char kTitle[] = "Gloop Kitchen";

// Beside the executable in a build folder, or in the shared data of an installed game.
std::string assets_folder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path home = base ? base.get() : ".";
  for (const char* place : {"assets", "../share/gloop-kitchen/assets"}) {
    if (std::filesystem::exists(home / place / "catalog.tsv")) return home / place;
  }
  throw std::runtime_error("cannot find the game's assets near " + home.string());
}

volatile std::sig_atomic_t frames_asked = 0;

// Writes the game's log to stderr, and a line for each scene once it shows. On SIGUSR1 it also
// tells how many frames the window has presented, for measuring what a still screen costs.
class Console {
 public:
  Console() {
    std::signal(SIGUSR1, [](int) { frames_asked = 1; });
  }

  void follow(World& world, const GameWindow& window) {
    for (const std::string& line : world.take_log()) fmt::print(stderr, "{}\n", line);
    if (std::exchange(scenes_seen_, world.scenes_loaded()) != world.scenes_loaded()) {
      fmt::print(stderr, "scene: {}\n", scene_name());
    }
    if (std::exchange(frames_asked, 0) != 0) {
      fmt::print(stderr, "frames presented: {}\n", window.frames_presented());
    }
  }

 private:
  int scenes_seen_ = 0;
};

void play() {
  catalog::open(assets_folder());
  World world(scene_list(), std::random_device()());
  GameWindow window(kTitle, world.input);
  DesktopServices services;
  std::optional<Mixer> mixer;  // the sound device is opened once the first picture shows
  Console console;

  world.start();
  FrameClock clock(FrameClock::Clock::now());
  // The world ticks 60 times a second whatever shows, and a frame is presented only when its
  // picture differs from the one on the screen. An event wakes the loop at once: it is read then,
  // and the world takes it up at its next tick. Until then the picture cannot change.
  while (!world.quit_requested && window.poll_events()) {
    const int frames = clock.take_frames(FrameClock::Clock::now());
    for (int i = 0; i < frames && !world.quit_requested; ++i) world.tick();
    if (frames > 0) window.draw();
    if (!mixer) mixer.emplace();
    mixer->update();
    services.poll();
    console.follow(world, window);
    window.wait_until(clock.next_frame());
  }
  services.flush();
  console.follow(world, window);
}

}  // namespace
}  // namespace gloop

int main(int /*argc*/, char** /*argv*/) {
  try {
    gloop::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", gloop::kTitle, failure.what());
    return EXIT_FAILURE;
  }
}
