#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "engine/services/preferences.h"

namespace gloop {

// Keeps the preferences in a JSON file. The file is only ever replaced as a whole, so after a crash
// it holds either the old values or the new ones. Trouble is logged, and never stops the game.
class PreferencesFile {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kSaveInterval{1};

  explicit PreferencesFile(std::filesystem::path path) : path_(std::move(path)) {}

  // A damaged file is renamed to *.damaged, and gives no values. One that cannot be renamed is left
  // as it is, and nothing is saved over it.
  void load(Preferences& preferences);
  // Saves what has changed, at most once in kSaveInterval, without waiting for the disk.
  void poll(const Preferences& preferences, Clock::time_point now = Clock::now());
  // Saves what has changed, and returns when it is on the disk.
  void flush(const Preferences& preferences);

 private:
  void begin_saving(const Preferences& preferences);
  void finish_saving();

  std::filesystem::path path_;
  Preferences::Values saved_;
  Preferences::Values being_saved_;
  std::future<std::string> saving_;  // gives what went wrong, if anything
  Clock::time_point next_save_;
  bool failing_ = false;
  bool kept_from_disk_ = false;  // a damaged file could not be moved aside
};

}  // namespace gloop
