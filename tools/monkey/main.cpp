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
  // Far above the noise between samples, which is of a few MB, and far below a leak of 1 kB a scene
  // change over 20,000 of them. A tour too short to tell such a leak from the noise says level.
  constexpr double kLeeway = 4 << 20;
  constexpr int kMostSamples = 60;
  // A long tour takes minutes: each sample shows as it is taken.
  const auto show = [](const MemorySample& sample) {
    fmt::print(
        "{:6} scene changes {:8} kB of heap {:8} kB free in it {:8} kB resident {:6} objects\n",
        sample.scene_changes, sample.heap_bytes / 1024, sample.heap_free / 1024,
        sample.resident_bytes / 1024, sample.objects);
    std::fflush(stdout);
  };
  const auto samples =
      tour_scenes(options.scene_changes, std::min(options.scene_changes, kMostSamples),
                  options.seed, options.drawing, show);
  // A leak grows all the way. A cache fills once, though that may be late: the bloom's shaders are
  // not built until the random player happens to switch the glow on. So the growth is fitted over
  // each of the later thirds, and one that stays within the leeway will do.
  const std::size_t third = samples.size() / 3;
  bool level = true;
  for (const auto& [name, measure] :
       {std::pair{"heap", &MemorySample::heap_bytes},
        std::pair{"resident memory", &MemorySample::resident_bytes}}) {
    bool stays = false;
    for (const std::span part :
         {std::span(samples).subspan(third, third), std::span(samples).subspan(2 * third)}) {
      const Growth growth = growth_over(part, measure);
      stays |= growth.bytes <= kLeeway;
      fmt::print("{} grows {:.0f} bytes a scene change, {:.0f} kB from {} to {} changes\n", name,
                 growth.bytes_per_change, growth.bytes / 1024, growth.first_change,
                 growth.last_change);
    }
    level &= stays;
  }
  fmt::print("memory {} (leeway {} kB)\n", level ? "is level" : "GROWS", kLeeway / 1024);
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
