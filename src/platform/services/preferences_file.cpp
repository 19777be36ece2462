#include "platform/services/preferences_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/failure.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The reader takes no larger file, and the writer writes none.
constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr char kDraftMark[] = ".draft-";   // followed by the writer's process number
constexpr char kAsideMark[] = ".damaged";  // then "-2", "-3" and so on for later copies
constexpr int kMostAside = 1000;
constexpr int kMostLinks = 40;                     // as many as the system follows
constexpr std::size_t kMostNamed = 10;             // dropped keys named in the log
constexpr char kByteOrderMark[] = "\xef\xbb\xbf";  // which an editor may have added

std::string reason(int error) { return std::generic_category().message(error); }

// The file that a path names, past any symbolic links, even if it is not there yet. The values are
// read from and saved to it, so that a link stays a link.
fs::path through_links(fs::path path) {
  std::error_code error;
  for (int hop = 0; hop < kMostLinks && fs::is_symlink(path, error); ++hop) {
    const fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / next;  // an absolute target replaces the folder
  }
  return path;
}

struct Contents {
  bool missing = false;
  std::string trouble;  // why the file cannot be read, if it cannot
  std::string text;     // at most one byte more than the reader takes
};

Contents read_file(const fs::path& path) {
  Contents contents;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    // A file where a folder should be also means that there are no preferences yet.
    contents.missing = errno == ENOENT || errno == ENOTDIR;
    contents.trouble = reason(errno);
    return contents;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    contents.trouble = reason(errno);
  } else if (S_ISDIR(status.st_mode)) {
    contents.trouble = reason(EISDIR);
  } else if (!S_ISREG(status.st_mode)) {
    contents.trouble = "it is not a plain file";
  }
  char buffer[1 << 16];
  while (contents.trouble.empty() && contents.text.size() <= kLargestFile) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) contents.trouble = reason(errno);
    if (count <= 0) break;
    contents.text.append(buffer, static_cast<std::size_t>(count));
  }
  close(descriptor);
  return contents;
}

struct Member {
  std::string_view key, value;  // their JSON texts
};

// Splits the text of a JSON object into its members without reading them, so that a member that
// does not read costs no other. Gives nothing if the text is no object.
std::optional<std::vector<Member>> members_of(std::string_view text) {
  std::size_t at = 0;
  const auto is_space = [&] {
    return std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos;
  };
  const auto skip_space = [&] {
    while (at < text.size() && is_space()) ++at;
  };
  const auto take = [&](char mark) {
    skip_space();
    if (at == text.size() || text[at] != mark) return false;
    ++at;
    return true;
  };
  const auto skip_string = [&] {  // from its opening quote
    for (++at; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == '"') {
        ++at;
        return true;
      }
    }
    return false;
  };
  // A string, a bare word (a number, true, false or null), or brackets with all that they hold.
  const auto skip_value = [&] {
    if (text[at] == '"') return skip_string();
    if (text[at] != '[' && text[at] != '{') {
      const std::size_t start = at;
      while (at < text.size() && !is_space() &&
             std::string_view(",]}").find(text[at]) == std::string_view::npos) {
        ++at;
      }
      return at > start;
    }
    for (int depth = 0; at < text.size();) {
      const char mark = text[at];
      if (mark == '"') {
        if (!skip_string()) return false;
        continue;
      }
      ++at;
      if (mark == '[' || mark == '{') ++depth;
      if ((mark == ']' || mark == '}') && --depth == 0) return true;
    }
    return false;
  };

  std::vector<Member> members;
  if (!take('{')) return std::nullopt;
  if (!take('}')) {
    do {
      skip_space();
      const std::size_t key = at;
      if (at == text.size() || text[at] != '"' || !skip_string()) return std::nullopt;
      const std::size_t key_end = at;
      if (!take(':')) return std::nullopt;
      skip_space();
      const std::size_t value = at;
      if (at == text.size() || !skip_value()) return std::nullopt;
      members.push_back({text.substr(key, key_end - key), text.substr(value, at - value)});
    } while (take(','));
    if (!take('}')) return std::nullopt;
  }
  skip_space();
  if (at != text.size()) return std::nullopt;
  return members;
}

// A member reads if its key is a string and its value an integer that an int holds.
std::optional<std::pair<std::string, int>> read_member(const Member& member) {
  const json key = json::parse(member.key, nullptr, false);
  const json value = json::parse(member.value, nullptr, false);
  if (!key.is_string() || !value.is_number_integer()) return std::nullopt;
  // The reader gives every integer that is not negative as unsigned.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                               : value.get<std::int64_t>() >= INT_MIN;
  if (!fits) return std::nullopt;
  return std::pair(key.get<std::string>(), value.get<int>());
}

struct Reading {
  Preferences::Values values;
  std::vector<std::string_view> dropped;  // the keys that did not read, as the file spells them
};

// Gives nothing if the file is damaged as a whole.
std::optional<Reading> read_values(std::string_view text) {
  if (text.size() > kLargestFile) return std::nullopt;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(std::size(kByteOrderMark) - 1);
  const auto members = members_of(text);
  if (!members) return std::nullopt;
  Reading reading;
  for (const Member& member : *members) {
    if (const auto read = read_member(member)) {
      reading.values[read->first] = read->second;
    } else {
      reading.dropped.push_back(member.key);
    }
  }
  return reading;
}

// The keys for the log, in printable ASCII, and not too many.
std::string names_of(const std::vector<std::string_view>& keys) {
  std::string names;
  for (std::size_t i = 0; i < keys.size() && i < kMostNamed; ++i) {
    if (i > 0) names += ", ";
    for (const unsigned char letter : keys[i]) {
      names += letter >= 0x20 && letter < 0x7f ? std::string(1, static_cast<char>(letter))
                                               : fmt::format("\\x{:02x}", letter);
    }
  }
  if (keys.size() > kMostNamed) names += fmt::format(" and {} more", keys.size() - kMostNamed);
  return names;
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
  if (descriptor < 0) return reason(errno);
  const int synced = fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return synced == 0 ? std::string() : reason(synced);
}

// Renames, but fails with EEXIST where something has the new name already.
bool move_to_new_name(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;  // the file system cannot, so link instead
  return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

// Writes a file that does not exist yet, or fails with EEXIST.
bool write_new_file(const fs::path& path, std::string_view text) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < text.size();) {
    const ssize_t count = write(descriptor, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    done += written ? static_cast<std::size_t>(count) : 0;
  }
  written = written && fsync(descriptor) == 0;
  int trouble = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    trouble = errno;
  }
  if (!written) {
    unlink(path.c_str());
    errno = trouble;
  }
  return written;
}

// Moves the file aside, or copies it there if `text` is given, under a name that no earlier copy
// has: a copy that was put aside is never replaced. Gives the copy's name, or "".
std::string put_aside(const fs::path& path, const std::string* text) {
  for (int number = 1; number <= kMostAside; ++number) {
    const std::string aside =
        path.string() + kAsideMark + (number == 1 ? std::string() : fmt::format("-{}", number));
    if (text ? write_new_file(aside, *text) : move_to_new_name(path, aside)) {
      sync_folder(path.parent_path());
      return aside;
    }
    if (errno != EEXIST) break;
  }
  return {};
}

// Gives what went wrong, or "". Through a link, the draft is written beside the link's target, and
// renamed over the target.
std::string replace_file(const fs::path& path, const std::string& text) {
  if (text.size() > kLargestFile) return "the values would make a file too large to read back";
  const fs::path target = through_links(path);
  std::error_code ignored;
  fs::create_directories(target.parent_path(), ignored);
  const std::string draft = fmt::format("{}{}{}", target.string(), kDraftMark, getpid());
  std::FILE* file = std::fopen(draft.c_str(), "w");
  if (file == nullptr) return reason(errno);

  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), target.c_str()) == 0) {
    return sync_folder(target.parent_path());
  }
  const std::string trouble = reason(errno);
  fs::remove(draft, ignored);
  return trouble;
}

}  // namespace

void PreferencesFile::load(Preferences& preferences) {
  const fs::path file = through_links(path_);
  remove_drafts(file);
  const Contents contents = read_file(file);
  if (contents.missing) return;
  if (!contents.trouble.empty()) {
    // Not damaged, only out of reach: what it holds may be the child's, and may come back.
    kept_from_disk_ = true;
    log_warning(fmt::format(
        "The preferences in {} cannot be read ({}): the defaults are used, and nothing will be "
        "saved over the file",
        path_.string(), contents.trouble));
    return;
  }
  const auto reading = read_values(contents.text);
  if (reading) {
    for (const auto& [key, value] : reading->values) preferences.set(key, value);
    saved_ = reading->values;
    if (reading->dropped.empty()) return;
  }
  // The file as it was is kept beside it before anything is saved over it. What cannot be kept so
  // is not overwritten either: this run keeps its values in memory.
  const std::string aside = put_aside(file, reading ? &contents.text : nullptr);
  const int trouble = errno;
  kept_from_disk_ = aside.empty();
  rewrite_ = !kept_from_disk_ && reading;
  const std::string kept =
      kept_from_disk_
          ? fmt::format("the file could not be {} aside ({}), and nothing will be saved over it",
                        reading ? "copied" : "moved", reason(trouble))
          : "the file is kept as " + aside;
  if (reading) {
    log_warning(fmt::format("Some preferences in {} do not read, and are dropped: {}; {}",
                            path_.string(), names_of(reading->dropped), kept));
  } else {
    log_warning(fmt::format("The preferences in {} are damaged, and the defaults are used; {}",
                            path_.string(), kept));
  }
}

void PreferencesFile::poll(const Preferences& preferences, Clock::time_point now) {
  if (saving_.valid()) {
    if (saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    finish_saving();
  }
  if (kept_from_disk_ || now < next_save_ || up_to_date(preferences)) return;
  next_save_ = now + kSaveInterval;
  begin_saving(preferences);
}

void PreferencesFile::flush(const Preferences& preferences) {
  if (saving_.valid()) finish_saving();
  if (kept_from_disk_ || up_to_date(preferences)) return;
  begin_saving(preferences);
  finish_saving();
}

bool PreferencesFile::up_to_date(const Preferences& preferences) const {
  return !rewrite_ && preferences.values() == saved_;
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
    rewrite_ = false;
  } else if (!failing_) {
    log_warning(fmt::format("The preferences cannot be saved in {}: {}", path_.string(), trouble));
  }
  failing_ = !trouble.empty();
}

}  // namespace gloop
