#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "monkey/visits.h"

namespace gloop {

// The scenes that have a builder, in build order.
std::vector<std::string> built_scenes();

// Lets a Monkey play a scene for `seconds` of game time, and puts it back whenever it leaves. Gives
// a line for each different fault: step failures, positions that are not finite, and objects that
// pile up. If there is any, the last line names a recording that replays the run.
std::vector<std::string> play_at_random(const std::string& scene, float seconds,
                                        std::uint64_t seed);

// The same, deep in the scene: over and over, it replays a route up to a random frame of one of the
// visits, and hands over to a Monkey for half a minute. It stops at the first spell with a fault.
std::vector<std::string> play_from_routes(const std::string& scene, std::span<const Visit> visits,
                                          float seconds, std::uint64_t seed);

struct MemorySample {
  int scene_changes = 0;
  std::size_t heap_bytes = 0;      // in use
  std::size_t heap_free = 0;       // freed, but kept by the allocator
  std::size_t resident_bytes = 0;  // all the memory the process has in use
  std::size_t objects = 0;
};

// How fast one measure grows over these samples: the median of the slopes between every two of
// them. A sample far off, or a few, hardly move it.
struct Growth {
  double bytes_per_change = 0;
  double bytes = 0;  // from the first sample to the last
  int first_change = 0, last_change = 0;
};
Growth growth_over(std::span<const MemorySample> samples, std::size_t MemorySample::*measure);

// Lets a Monkey play half a second of one scene after another, and measures on the main menu
// `samples` times, evenly spread. `drawing` also takes every scene through the renderer. `taken`
// hears of each sample as soon as it is taken.
std::vector<MemorySample> tour_scenes(int scene_changes, int samples, std::uint64_t seed,
                                      bool drawing,
                                      const std::function<void(const MemorySample&)>& taken);

}  // namespace gloop
