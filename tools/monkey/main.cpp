// Lets a seeded random player loose on the game.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "monkey/ordeal.h"

namespace gloop {
namespace {

constexpr const char* kUsage =
    "usage: monkey [--seed N] [--seconds N] [SCENE...]   play these scenes, or all\n"
    "       monkey --routes FOLDER ...                   the same, taking over from the routes\n"
    "       monkey [--seed N] --memory CHANGES [--draw]  watch memory over many scene changes\n"
    "       monkey --list                                name the scenes";

struct Options {
  std::uint64_t seed = 1;
  float seconds = 60;
  int scene_changes = 0;
  std::string routes;  // the folder of the recordings to take over from, if any
  bool drawing = false;
  bool listing = false;
  std::vector<std::string> scenes;
};

Options parse(const std::vector<std::string>& words) try {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--seed") {
      options.seed = std::stoull(words.at(++i));
    } else if (word == "--seconds") {
      options.seconds = std::stof(words.at(++i));
    } else if (word == "--memory") {
      options.scene_changes = std::stoi(words.at(++i));
    } else if (word == "--routes") {
      options.routes = words.at(++i);
    } else if (word == "--draw") {
      options.drawing = true;
    } else if (word == "--list") {
      options.listing = true;
    } else if (word.starts_with("-")) {
      throw std::invalid_argument(word);
    } else {
      options.scenes.push_back(word);
    }
  }
  if (options.scenes.empty()) options.scenes = built_scenes();
  return options;
} catch (const std::logic_error&) {
  throw std::runtime_error(kUsage);
}

bool scenes_are_sound(const Options& options) {
  const bool from_routes = !options.routes.empty();
  auto visits = visits_of(recordings_in(options.routes));
  bool sound = true;
  for (const std::string& scene : options.scenes) {
    // Told first, so that a crash can be repeated.
    fmt::print("monkey {}--seed {} --seconds {} {}\n",
               from_routes ? "--routes " + options.routes + " " : "", options.seed, options.seconds,
               scene);
    std::fflush(stdout);
    const std::vector<std::string> faults =
        from_routes ? play_from_routes(scene, visits[scene], options.seconds, options.seed)
                    : play_at_random(scene, options.seconds, options.seed);
    for (const std::string& fault : faults) {
      fmt::print("  FAULT {}: {}\n", scene, fault);
      sound = false;
    }
  }
  return sound;
}

bool memory_is_level(const Options& options) {
  constexpr std::size_t kLeeway = 256 << 10;
  const auto samples = tour_scenes(options.scene_changes, options.seed, options.drawing);
  for (const MemorySample& sample : samples) {
    fmt::print("{:6} scene changes {:8} kB of heap {:6} objects\n", sample.scene_changes,
               sample.heap_bytes / 1024, sample.objects);
  }
  // A leak grows all the way. A cache fills once, though that may be late: the bloom's shaders are
  // not built until the random player happens to switch the glow on.
  const auto least_in_third = [&](std::size_t third) {
    const auto part = std::span(samples).subspan(samples.size() * third / 3, samples.size() / 3);
    return std::ranges::min(part, {}, &MemorySample::heap_bytes).heap_bytes;
  };
  const bool level = least_in_third(1) <= least_in_third(0) + kLeeway ||
                     least_in_third(2) <= least_in_third(1) + kLeeway;
  fmt::print("memory {}\n", level ? "is level" : "GROWS");
  return level;
}

}  // namespace
}  // namespace gloop

int main(int argc, char** argv) try {
  using namespace gloop;
  const Options options = parse({argv + 1, argv + argc});
  if (options.listing) {
    fmt::print("{}\n", fmt::join(built_scenes(), "\n"));
    return 0;
  }
  return (options.scene_changes > 0 ? memory_is_level(options) : scenes_are_sound(options)) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
