/*
 * Turns input calls into lines of text, performs each line on the playthrough and, while keeping,
 * adds the same line to a buffer that begins with the seed. Frames run at once but are only
 * counted, and the count is written as one line before the next command or on saving. The free
 * functions at the end list and find such files on disk.
 */
#include "drive/recording.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace gloop {

namespace fs = std::filesystem;

Recorder::Recorder(std::uint64_t seed)
    : playthrough_(seed), text_(fmt::format("seed {}\n", seed)) {}

void Recorder::frame() {
  ++open_frames_;
  playthrough_.perform("frames 1");
}

void Recorder::down(int finger, Vec2 point) {
  perform(fmt::format("down {} {:.3f} {:.3f}", finger, point.x, point.y));
}

void Recorder::move(int finger, Vec2 point) {
  perform(fmt::format("move {} {:.3f} {:.3f}", finger, point.x, point.y));
}

void Recorder::up(int finger) { perform(fmt::format("up {}", finger)); }

void Recorder::perform(const std::string& command) {
  playthrough_.perform(command);
  // The counted frames ran before this command, so their line has to come before it: three calls
  // of frame() and then up(0) leave "frames 3" and "up 0".
  close_frames();
  if (keeping_) text_ += command + '\n';
}

void Recorder::close_frames() {
  if (open_frames_ > 0 && keeping_) text_ += fmt::format("frames {}\n", open_frames_);
  open_frames_ = 0;
}

void Recorder::keep_nothing() {
  keeping_ = false;
  // The swap hands the buffer's memory to a temporary that frees it at once, which clear() need
  // not do; bytes_held() reports capacity.
  std::string().swap(text_);
}

void Recorder::save(const fs::path& file) {
  if (!keeping_) throw std::logic_error("a recorder that keeps nothing cannot be saved");
  close_frames();
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text_ << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::vector<fs::path> recordings_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  // With an error code the iterator does not throw on a folder it cannot open but equals the end.
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

fs::path find_recording(std::string_view name) {
  const std::string file = fmt::format("{}.txt", name);
  // The order decides between equal names: a route hides a trial, and both hide a path.
  for (const fs::path& place :
       {build_folder() / "routes" / file, build_folder() / "trials" / file, fs::path(name)}) {
    if (fs::is_regular_file(place)) return place;
  }
  throw std::runtime_error(fmt::format("no recording named {}; run its test first", name));
}

}  // namespace gloop
