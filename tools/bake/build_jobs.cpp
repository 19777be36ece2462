/*
 * Finds how many jobs the surrounding build was given. MAKEFLAGS is asked first; without it, the
 * process tree is climbed through /proc to the nearest ninja, whose command line is read. Both
 * give a list of words to the same parser, and the number of cores stands in when no count comes
 * out.
 */
#include "build_jobs.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace gloop::bake {
namespace {

// The whole text must be the number: "3" gives 3, while "", "0", "-1", "3x" and a number too large
// for unsigned give nothing.
std::optional<unsigned> positive_number(std::string_view text) {
  unsigned number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size() || number == 0) return {};
  return number;
}

std::string read_proc(pid_t pid, const char* entry) {
  std::ifstream file(fmt::format("/proc/{}/{}", pid, entry), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The field after the command's name, which may itself hold spaces and brackets.
pid_t parent_of(pid_t pid) {
  // In "42 (a) b) S 7", the text after the last bracket is "S 7", so the parent is field 1, which
  // is 7. A process that has ended reads as empty and gives 0, which stops the climb.
  const std::string stat = read_proc(pid, "stat");
  const size_t name_end = stat.rfind(')');
  if (name_end == stat.npos) return 0;
  const Words fields = split(stat.substr(name_end + 1));
  return fields.size() > 1 ? std::atoi(fields[1].c_str()) : 0;
}

// The options of the nearest ninja above this process, if there is one.
std::optional<Words> ninja_options() {
  for (pid_t pid = getppid(); pid > 1; pid = parent_of(pid)) {
    Words words;
    const std::string command = read_proc(pid, "cmdline");
    // The arguments in cmdline are separated by null bytes, so one that holds spaces stays a
    // single word.
    for (size_t start = 0, end; start < command.size(); start = end + 1) {
      end = std::min(command.find('\0', start), command.size());
      words.push_back(command.substr(start, end - start));
    }
    if (!words.empty() && fs::path(words[0]).filename() == "ninja") {
      return Words(words.begin() + 1, words.end());
    }
  }
  return {};
}

}  // namespace

std::optional<unsigned> job_count_in(const Words& options) {
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (option == "-j" || option == "--jobs") {
      // A bare -j at the end sets no number, and so counts as no answer.
      if (i + 1 == options.size()) return {};
      return positive_number(options[i + 1]);
    }
    if (option.starts_with("--jobs=")) return positive_number(option.substr(7));
    if (option.starts_with("-j")) return positive_number(option.substr(2));
  }
  return {};
}

unsigned build_job_count() {
  std::optional<unsigned> count;
  // Once MAKEFLAGS is set, ninja is not looked for, even if no count is found in it.
  if (const char* make_flags = std::getenv("MAKEFLAGS")) {
    count = job_count_in(split(make_flags));
  } else if (const std::optional<Words> options = ninja_options()) {
    count = job_count_in(*options);
  }
  // hardware_concurrency() may give 0 when it cannot tell.
  return count.value_or(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace gloop::bake
