// Files and words: what every reader of asset sources needs.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gloop::bake {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Gives up on the asset in hand. Whoever catches the error adds the asset's name.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string read_file(const fs::path& path);

// Replaces the file in one step, so that a reader never sees half of it.
void write_file(const fs::path& path, std::string_view content);

// The non-empty stretches between separators.
Words split(std::string_view text, std::string_view separators = " \t\r\n");

// The words of each line, without blank lines and those that begin with '#'.
std::vector<Words> read_table(const fs::path& path);

void replace_all(std::string& text, std::string_view from, std::string_view to);

// Fails unless the whole word is a finite number.
double to_number(std::string_view word);

}  // namespace gloop::bake
