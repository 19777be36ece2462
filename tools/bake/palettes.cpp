/*
 * Looks palette names up in the nearest palettes.txt, climbing from the picture's folder to the
 * root, and unfolds groups into a flat list without duplicates.
 */
#include "palettes.h"

#include <algorithm>

namespace gloop::bake {
namespace {

constexpr int kDeepestGroup = 8;

}  // namespace

std::vector<Palette> Palettes::resolve(const Words& names, const fs::path& folder) {
  std::vector<Palette> found;
  for (const std::string& name : names) add(name, folder, 0, found);
  return found;
}

void Palettes::add(const std::string& name, const fs::path& folder, int depth,
                   std::vector<Palette>& found) {
  const Words& line = definition(name, folder);
  if (name.starts_with('@')) {
    if (depth > kDeepestGroup) fail("the palette group {} contains itself", name);
    // Members are looked up from the picture's folder, not the group's, so a nearer file can
    // redefine one.
    for (size_t i = 1; i < line.size(); ++i) add(line[i], folder, depth + 1, found);
  } else if (line.size() < 4) {
    fail("the palette '{}' needs three colours", name);
  } else if (std::ranges::find(found, name, &Palette::name) == found.end()) {
    found.push_back({name, line[1], line[2], line[3]});
  }
}

const Words& Palettes::definition(const std::string& name, fs::path folder) {
  for (;; folder = folder.parent_path()) {
    // Folders without a file are remembered as empty tables. The map never moves its entries, so
    // lines handed out earlier stay valid while more tables are added.
    const auto [table, is_new] = tables_.try_emplace(folder);
    if (is_new && fs::exists(root_ / folder / "palettes.txt")) {
      table->second = read_table(root_ / folder / "palettes.txt");
    }
    for (const Words& line : table->second) {
      if (line[0] == name) return line;
    }
    if (folder.empty()) fail("no palettes.txt defines '{}'", name);
  }
}

}  // namespace gloop::bake
