#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "drive/playthrough.h"

namespace gloop {

// Plays a playthrough and keeps the commands. The game gets its input from the very text that is
// kept, so a replay cannot differ from the run.
class Recorder {
 public:
  explicit Recorder(std::uint64_t seed);

  void frame();
  void down(int finger, Vec2 point);
  void move(int finger, Vec2 point);
  void up(int finger);
  void perform(const std::string& command);

  void save(const std::filesystem::path& file);
  std::size_t bytes_held() const { return text_.capacity(); }
  // From now on keeps nothing, for a long run that is not to be saved: its commands would pile up.
  void keep_nothing();
  Playthrough& playthrough() { return playthrough_; }

 private:
  void close_frames();

  Playthrough playthrough_;
  std::string text_;
  int open_frames_ = 0;  // run but not yet written, so that a wait takes one line
  bool keeping_ = true;
};

// The recordings in a folder, sorted by name; none if the folder is missing.
std::vector<std::filesystem::path> recordings_in(const std::filesystem::path& folder);
// `name` is a route, a trial or the path of a file. Throws std::runtime_error if it is none.
std::filesystem::path find_recording(std::string_view name);

}  // namespace gloop
