/*
 * Lets a Monkey loose on scenes to find faults, and measures how memory grows over many scene
 * changes. Both ways of random play end in let_loose, which collects faults frame by frame; one
 * gives it a new Recorder, the other a Recorder that has replayed part of a route. The tour drives
 * its own Monkey and drops the failures, and growth_over turns samples such as its own into a
 * slope.
 */
#include "monkey/ordeal.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "app/scene_list.h"
#include "drive/survey.h"
#include "monkey/monkey.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

constexpr int kFramesBetweenInspections = 10;
constexpr float kSpellSeconds = 30;  // of random play after each replayed route
constexpr std::size_t kMostObjects = 5000;
constexpr int kMostLastingObjects = 8;  // kept across scenes, such as the music

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A text must stay the same while its fault lasts, as let_loose tells repeats by the text. So the
// messages about objects piling up leave out the current count, which could differ at each
// inspection.
std::vector<std::string> inspect(const World& world) {
  std::vector<std::string> faults;
  for (const Object& object : active_objects()) {
    if (finite(object.position()) && finite(object.local_rotation()) && finite(object.scale())) {
      continue;
    }
    faults.push_back(fmt::format("the placement of {} is not finite", path_of(object)));
    break;  // its children would only repeat it
  }
  if (world.hierarchy.object_count() > kMostObjects) {
    faults.push_back(fmt::format("objects pile up: more than {}", kMostObjects));
  }
  if (std::ranges::count_if(world.hierarchy.roots(), &Node::persistent) > kMostLastingObjects) {
    faults.emplace_back("objects that last from scene to scene pile up");
  }
  return faults;
}

std::vector<std::string> let_loose(Recorder& recorder, const std::string& scene, float seconds,
                                   std::uint64_t seed) {
  World& world = recorder.playthrough().world();
  Monkey monkey(recorder, seed);

  std::vector<std::string> report;
  std::set<std::string> known;
  const auto note = [&](const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
      // The frame is added only after this test, or a lasting fault would count as new in each
      // later frame.
      if (!known.insert(fault).second) continue;
      report.push_back(fmt::format("frame {} in {}: {}", world.frame, scene_name(), fault));
    }
  };
  for (int frame = 0; static_cast<float>(frame) < seconds * kFramesPerSecond; ++frame) {
    if (scene_name() != scene) monkey.enter(scene);
    monkey.play_frame();
    note(world.take_failures());
    if (world.frame % kFramesBetweenInspections == 0) note(inspect(world));
  }

  if (!report.empty()) {
    const auto file = build_folder() / "trials" / fmt::format("monkey-{}-{}.txt", scene, seed);
    recorder.save(file);
    report.push_back("recorded in " + file.string());
  }
  return report;
}

// Takes the second number of statm, the resident pages: 2560 pages of 4096 bytes give 10485760.
// Gives 0 if the file can't be opened or parsed.
std::size_t resident_bytes() {
  std::size_t pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  std::size_t size = 0;
  if (std::fscanf(statm, "%zu %zu", &size, &pages) != 2) pages = 0;
  std::fclose(statm);
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::vector<std::string> built_scenes() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : scene_list()) {
    if (scene.build != nullptr) names.push_back(scene.name);
  }
  return names;
}

std::vector<std::string> play_at_random(const std::string& scene, float seconds,
                                        std::uint64_t seed) {
  if (std::ranges::count(built_scenes(), scene) == 0) return {"there is no such scene"};
  Recorder recorder(seed);
  recorder.frame();
  return let_loose(recorder, scene, seconds, seed);
}

std::vector<std::string> play_from_routes(const std::string& scene, std::span<const Visit> visits,
                                          float seconds, std::uint64_t seed) {
  if (visits.empty()) return {"no recorded route leads there; run the tests first"};
  Random random(seed);
  // 75 seconds make spells of 30, 30 and 15; the time spent in replays is not counted.
  for (float left = seconds; left > 0; left -= kSpellSeconds) {
    const Visit& visit = visits[random.whole(0, static_cast<int>(visits.size()) - 1)];
    const auto recorder =
        replay_until(visit.route, random.whole(visit.first_frame, visit.last_frame));
    const auto report =
        let_loose(*recorder, scene, std::min(left, kSpellSeconds), random.whole(1, 999'999));
    if (!report.empty()) return report;
  }
  return {};
}

std::vector<MemorySample> tour_scenes(int scene_changes, int sample_count, std::uint64_t seed,
                                      bool drawing,
                                      const std::function<void(const MemorySample&)>& taken) {
  const std::vector<std::string> scenes = built_scenes();
  Recorder recorder(seed);
  recorder.keep_nothing();  // it would grow by 2 kB a scene change, and hold on to more
  Playthrough& playthrough = recorder.playthrough();
  Monkey monkey(recorder, seed);
  const auto visit = [&](const std::string& scene, int frames) {
    monkey.enter(scene);
    recorder.frame();
    for (int i = 0; i < frames; ++i) monkey.play_frame();
    if (drawing) playthrough.screen().draw();
    playthrough.world().take_failures();
    playthrough.world().take_log();
  };

  std::vector<MemorySample> samples;
  for (int change = 0; change < scene_changes;) {
    // The last goal is exactly scene_changes: 1000 changes and 3 samples give 333, 666 and 1000.
    // The product is made in 64 bits, as it can outgrow an int. With more samples than changes
    // some goals repeat, and growth_over skips such pairs.
    const auto goal =
        static_cast<int>(static_cast<std::int64_t>(scene_changes) *
                         static_cast<std::int64_t>(samples.size() + 1) / sample_count);
    for (; change < goal; ++change) visit(scenes.at(change % scenes.size()), kFramesPerSecond / 2);
    // Each sample is taken in the same scene, or the differences between scenes would look like
    // growth. This visit is not counted as a change.
    visit(scenes.front(), 0);
    // glibc counts the blocks it maps directly in hblkhd and not in uordblks, so the bytes in use
    // are their sum.
    const auto heap = mallinfo2();
    samples.push_back({.scene_changes = change,
                       .heap_bytes = heap.uordblks + heap.hblkhd,
                       .heap_free = heap.fordblks,
                       .resident_bytes = resident_bytes(),
                       .objects = playthrough.world().hierarchy.object_count()});
    taken(samples.back());
  }
  return samples;
}

// Expects the samples in order of scene_changes. With 100, 200, 900 and 400 bytes at changes 10,
// 20, 30 and 40, the slopes are 10, 40, 10, 70, 10 and -50. Their median is 10, so the one high
// sample has no effect, and the growth given is 10 * 30 = 300 bytes.
Growth growth_over(std::span<const MemorySample> later, std::size_t MemorySample::*measure) {
  std::vector<double> slopes;
  for (std::size_t i = 0; i < later.size(); ++i) {
    for (std::size_t j = i + 1; j < later.size(); ++j) {
      const int changes = later[j].scene_changes - later[i].scene_changes;
      if (changes <= 0) continue;
      // Converts before subtracting, as an unsigned difference would wrap when the measure falls.
      const double rise =
          static_cast<double>(later[j].*measure) - static_cast<double>(later[i].*measure);
      slopes.push_back(rise / changes);
    }
  }
  if (slopes.empty()) return {};
  const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
  // This puts only the middle slope in its sorted place, with none greater before it. For an even
  // number, the greatest of those before it is the other middle value.
  std::ranges::nth_element(slopes, middle);
  double slope = *middle;
  if (slopes.size() % 2 == 0)
    slope = (slope + *std::ranges::max_element(slopes.begin(), middle)) / 2;
  const int first = later.front().scene_changes, last = later.back().scene_changes;
  return {slope, slope * (last - first), first, last};
}

}  // namespace gloop
