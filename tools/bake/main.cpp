// Turns the sources in assets/ into what the game loads. docs/assets.md describes both forms.

#include <stdlib.h>

#include <algorithm>

#include "build_jobs.h"
#include "emoji.h"
#include "font.h"
#include "oven.h"
#include "sheet.h"
#include "sounds.h"
#include "svg.h"

namespace gloop::bake {
namespace {

constexpr char kUsage[] =
    "usage: bake [--cache DIR] SOURCES OUTPUT\n"
    "       bake --sheet OUT.png NAME-PREFIX...   (of the assets folder beside this program)\n";

// Sorted, so that the catalog's order does not depend on the file system.
std::vector<Source> find_sources(const fs::path& root) {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string file = entry.path().filename().string();
    if (entry.is_regular_file() && !file.starts_with('_') && !file.starts_with('.')) {
      sources.push_back({root, entry.path().lexically_relative(root)});
    }
  }
  std::ranges::sort(sources, {}, &Source::relative);
  return sources;
}

std::vector<Job> jobs_of(const Source& source, Palettes& palettes) {
  if (source.relative.extension() == ".svg") return svg_jobs(source, palettes);
  if (source.relative.filename() == "emoji.txt") return emoji_jobs(source);
  if (source.relative.filename() == "sounds.txt") return recipe_jobs(source);
  if (source.relative.extension() == ".abc") return {score_job(source)};
  return {};
}

int bake_folder(const fs::path& root, const fs::path& output, const fs::path& cache) {
  Palettes palettes(root);
  std::vector<Job> jobs = {font_job()};
  Words errors;
  for (const Source& source : find_sources(root)) {
    try {
      std::ranges::move(jobs_of(source, palettes), std::back_inserter(jobs));
    } catch (const std::exception& error) {
      errors.push_back(source.relative.string() + ": " + error.what());
    }
  }

  const unsigned threads = build_job_count();
  const Outcome outcome = bake_all(jobs, output, cache, threads);
  errors.insert(errors.end(), outcome.errors.begin(), outcome.errors.end());
  std::ranges::sort(errors);
  for (const std::string& error : errors) fmt::print(stderr, "bake: error: {}\n", error);
  fmt::print("bake: {} baked, {} from the cache, {} unchanged, on {} threads\n", outcome.baked,
             outcome.from_cache, outcome.unchanged, threads);
  return errors.empty() ? 0 : 1;
}

int run(const Words& args) {
  if (args.size() >= 3 && args[0] == "--sheet") {
    const fs::path baked = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    write_sheet(baked, Words(args.begin() + 2, args.end()), args[1]);
    return 0;
  }
  if (args.size() == 4 && args[0] == "--cache") return bake_folder(args[2], args[3], args[1]);
  if (args.size() == 2 && !args[0].starts_with('-')) return bake_folder(args[0], args[1], {});
  fmt::print(stderr, kUsage);
  return 2;
}

}  // namespace
}  // namespace gloop::bake

int main(int argc, char** argv) {
  // FluidSynth opens SDL's sound at start, even to write a file, and that would reach for a sound
  // server and leave its traces in the home folder and in /tmp.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    return gloop::bake::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
  }
}
