#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace gloop {

class Snapshot;

class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole game without a window, on the main menu, with empty preferences that are kept in
// memory. It is played by the text commands that docs/testing.md lists. There is one at a time.
class Playthrough {
 public:
  static constexpr int kFingers = 10;

  explicit Playthrough(std::uint64_t seed = 1);
  ~Playthrough();

  // Carries out any command but the queries `scenes` and `state`. Throws BadCommand.
  void perform(std::string_view command);
  // Performs every line of a recording.
  void replay(const std::filesystem::path& recording);

  World& world() { return *world_; }
  // The offscreen renderer; GL starts at the first call.
  Snapshot& screen();
  // Draws this moment alone: loads only the pictures that show, not those of the scenes passed.
  Snapshot& draw_still();

  std::function<void()> after_frame;

 private:
  void start_over(std::uint64_t seed);
  void run_frames(int count);

  std::unique_ptr<Snapshot> screen_;
  std::unique_ptr<World> world_;
};

// Where the tools find the baked assets and leave their files.
std::filesystem::path build_folder();
// A Playthrough does this by itself.
void open_baked_assets();

}  // namespace gloop
