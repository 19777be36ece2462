/*
 * Reads and writes whole files and cuts text into words, rows and numbers. Bad input or a failed
 * file operation ends in an exception, so callers need not check results.
 */
#include "text.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace gloop::bake {

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read {}", path.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void write_file(const fs::path& path, std::string_view content) {
  // The draft lies beside its target, since a rename in one step needs both on the same
  // filesystem.
  const fs::path draft = path.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  out << content;
  out.close();
  // Checked after closing, which flushes the last bytes. On failure the old file stays untouched.
  if (!out) fail("cannot write {}", path.string());
  fs::rename(draft, path);
}

Words split(std::string_view text, std::string_view separators) {
  Words words;
  for (size_t at = text.find_first_not_of(separators); at != text.npos;) {
    // For the last word `end` is `npos`: `substr` stops at the end of the text, and the next
    // search finds nothing.
    const size_t end = text.find_first_of(separators, at);
    words.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<Words> read_table(const fs::path& path) {
  std::vector<Words> rows;
  for (const std::string& line : split(read_file(path), "\n")) {
    Words words = split(line);
    if (!words.empty() && !words[0].starts_with('#')) rows.push_back(std::move(words));
  }
  return rows;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // Goes on after the inserted text, so a `to` that contains `from` cannot loop forever.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

double to_number(std::string_view word) {
  const char* const end = word.data() + word.size();
  double number = 0;
  // `from_chars` takes no leading '+', so it is skipped. It does accept "inf" and "nan", hence the
  // check for finite numbers.
  const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    fail("'{}' is not a number", word);
  }
  return number;
}

}  // namespace gloop::bake
