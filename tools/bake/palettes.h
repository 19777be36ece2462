// The colour schemes of palettes.txt.
#pragma once

#include <map>

#include "text.h"

namespace gloop::bake {

struct Palette {
  std::string name, light, base, dark;
};

class Palettes {
 public:
  explicit Palettes(fs::path root) : root_(std::move(root)) {}

  // The palettes that `names` mean to a picture in `folder` (below the root), groups spelled out.
  std::vector<Palette> resolve(const Words& names, const fs::path& folder);

 private:
  void add(const std::string& name, const fs::path& folder, int depth, std::vector<Palette>& found);
  // The line that defines `name`, from the nearest file at or above `folder`.
  const Words& definition(const std::string& name, fs::path folder);

  fs::path root_;
  std::map<fs::path, std::vector<Words>> tables_;  // by folder, read when first needed
};

}  // namespace gloop::bake
