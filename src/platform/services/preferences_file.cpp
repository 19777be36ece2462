#include "platform/services/preferences_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/failure.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The reader takes no larger file, and the writer writes none.
constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr char kDraftMark[] = ".draft-";  // followed by the writer's process number

std::optional<Preferences::Values> read_values(const fs::path& path) {
  std::error_code error;
  if (fs::file_size(path, error) > kLargestFile || error) return std::nullopt;
  const json document = json::parse(std::ifstream(path), nullptr, false);
  if (!document.is_object()) return std::nullopt;
  Preferences::Values values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_number_integer() || value.get<int>() != value.get<double>()) return std::nullopt;
    values[key] = value.get<int>();
  }
  return values;
}

// A run that was killed while it saved leaves its draft behind.
void remove_drafts(const fs::path& path) {
  const std::string stem = path.filename().string() + kDraftMark;
  std::error_code error;
  for (fs::directory_iterator at(path.parent_path(), error), end; at != end; at.increment(error)) {
    if (at->path().filename().string().starts_with(stem)) fs::remove(at->path(), error);
  }
}

// After a rename, the folder's new entry is on the disk only once the folder is synced. Gives what
// went wrong, or "".
std::string sync_folder(const fs::path& folder) {
  const int descriptor =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return std::generic_category().message(errno);
  const int synced = fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return synced == 0 ? std::string() : std::generic_category().message(synced);
}

// Gives what went wrong, or "".
std::string replace_file(const fs::path& path, const std::string& text) {
  if (text.size() > kLargestFile) return "the values would make a file too large to read back";
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  const std::string draft = fmt::format("{}{}{}", path.string(), kDraftMark, getpid());
  std::FILE* file = std::fopen(draft.c_str(), "w");
  if (file == nullptr) return std::generic_category().message(errno);

  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) {
    return sync_folder(path.parent_path());
  }
  const std::string trouble = std::generic_category().message(errno);
  fs::remove(draft, ignored);
  return trouble;
}

}  // namespace

void PreferencesFile::load(Preferences& preferences) {
  remove_drafts(path_);
  std::error_code error;
  if (!fs::exists(path_, error)) return;
  if (const auto values = read_values(path_)) {
    for (const auto& [key, value] : *values) preferences.set(key, value);
    saved_ = *values;
    return;
  }
  const std::string aside = path_.string() + ".damaged";
  fs::rename(path_, aside, error);
  // What cannot be moved aside is not overwritten either: this run keeps its values in memory.
  kept_from_disk_ = static_cast<bool>(error);
  log_warning(fmt::format(
      "The preferences in {} are damaged, and the defaults are used; {}", path_.string(),
      kept_from_disk_ ? "the file could not be moved aside, and nothing will be saved over it"
                      : "the file is kept as " + aside));
}

void PreferencesFile::poll(const Preferences& preferences, Clock::time_point now) {
  if (saving_.valid()) {
    if (saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    finish_saving();
  }
  if (kept_from_disk_ || now < next_save_ || preferences.values() == saved_) return;
  next_save_ = now + kSaveInterval;
  begin_saving(preferences);
}

void PreferencesFile::flush(const Preferences& preferences) {
  if (saving_.valid()) finish_saving();
  if (kept_from_disk_ || preferences.values() == saved_) return;
  begin_saving(preferences);
  finish_saving();
}

void PreferencesFile::begin_saving(const Preferences& preferences) {
  being_saved_ = preferences.values();
  // Compact: the same values are never written back larger than the reader found them, but for
  // numbers that have grown (and replace_file refuses what the reader would not read).
  const std::string text = json(being_saved_).dump(-1, ' ', false, json::error_handler_t::replace);
  saving_ = std::async(std::launch::async, replace_file, path_, text);
}

void PreferencesFile::finish_saving() {
  const std::string trouble = saving_.get();
  if (trouble.empty()) {
    saved_ = being_saved_;
  } else if (!failing_) {
    log_warning(fmt::format("The preferences cannot be saved in {}: {}", path_.string(), trouble));
  }
  failing_ = !trouble.empty();
}

}  // namespace gloop
