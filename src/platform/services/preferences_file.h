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

  // Every value that reads is kept. A file with any that do not is first copied aside, and one that
  // is damaged as a whole is moved aside and gives no values: to *.damaged, or *.damaged-2 and so
  // on, never over an earlier copy. A file that cannot be read, or kept aside, is left as it is,
  // and nothing is saved over it. A symbolic link is read and saved through, and stays a link.
  void load(Preferences& preferences);
  // Saves what has changed, at most once in kSaveInterval, without waiting for the disk.
  void poll(const Preferences& preferences, Clock::time_point now = Clock::now());
  // Saves what has changed, and returns when it is on the disk.
  void flush(const Preferences& preferences);

 private:
  void begin_saving(const Preferences& preferences);
  void finish_saving();
  bool up_to_date(const Preferences& preferences) const;

  std::filesystem::path path_;
  Preferences::Values saved_;
  Preferences::Values being_saved_;
  std::future<std::string> saving_;  // gives what went wrong, if anything
  Clock::time_point next_save_;
  bool failing_ = false;
  bool kept_from_disk_ = false;  // the file could not be read, or kept aside
  bool rewrite_ = false;         // the file holds values that were dropped
};

}  // namespace gloop
