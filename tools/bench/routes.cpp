/*
 * Replays each recording twice in one Playthrough: first undrawn, for its speed against real time,
 * then with an after_frame callback that draws and times chosen frames. The callback files the
 * times under the name of the current scene, in a list that all recordings share. The table and
 * the lists of the worst are printed from that list once the last recording is over.
 */
#include "bench/routes.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <span>

#include "bench/timing.h"
#include "drive/playthrough.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWorstNamed = 5;

// In milliseconds. A frame is the game's step and the drawing.
struct SceneTimes {
  std::string scene;
  std::vector<double> frames;
  std::vector<double> work;     // the processor time of each of the frames, over all threads
  std::vector<double> changes;  // the frames that built the scene and loaded its pictures
  double slowest_drawing = 0;   // of the slowest change: its drawing, which loads the pictures

  // These two are member functions without arguments so that name_worst() can sort by them and
  // print them through one pointer. Both give 0 for a scene without such times.
  double slow_frame() const { return percentile(frames, 99); }
  double slowest_change() const { return percentile(changes, 100); }
};

// Appends a scene at its first appearance, so the rows keep the order in which the scenes were
// met. The reference holds until the next new scene, which may move the list.
SceneTimes& times_of(std::vector<SceneTimes>& scenes, const std::string& name) {
  const auto entry = std::ranges::find(scenes, name, &SceneTimes::scene);
  return entry != scenes.end() ? *entry : scenes.emplace_back(SceneTimes{name});
}

// 100 s of play replayed in 500 ms give 1000 * 100 / 500 = 200 times real time.
double times_real_time(Playthrough& playthrough, const fs::path& recording) {
  Stopwatch watch;
  playthrough.replay(recording);
  return 1000 * kRealFrameTime * static_cast<double>(frame_count()) / watch.lap();
}

void time_frames(Playthrough& playthrough, const fs::path& recording, int stride,
                 std::vector<SceneTimes>& scenes) {
  // No count of loads equals -1, so the first frame counts as a change.
  int loads = -1;
  Stopwatch watch;
  double work_before = 0;
  playthrough.after_frame = [&] {
    const int now_loaded = playthrough.world().scenes_loaded();
    const bool changed = std::exchange(loads, now_loaded) != now_loaded;
    // A change is drawn even between strides, since its cost would otherwise go unseen.
    if (changed || frame_count() % stride == 0) {
      // The time since the last lap at the end of this callback, which is the game's step without
      // the drawing before it.
      const double step = watch.lap();
      playthrough.screen().draw();
      const double drawing = watch.lap();
      SceneTimes& times = times_of(scenes, scene_name());
      if (!changed) {
        times.frames.push_back(step + drawing);
        times.work.push_back(processor_time() - work_before);
      } else if (frame_count() > 1) {  // the very first frame belongs to the start
        // Compared before the new time joins the list, or it would be measured against itself.
        // After changes of 40 ms, one of 55 ms with 30 ms of drawing sets slowest_drawing to 30.
        if (step + drawing > times.slowest_change()) times.slowest_drawing = drawing;
        times.changes.push_back(step + drawing);
      }
    }
    // Taken at the end of the frame before one that is due: with a stride of 10, after frame 9 for
    // frame 10. The difference then covers the step and the drawing of that one frame.
    if ((frame_count() + 1) % stride == 0) work_before = processor_time();
    // Drops the time that this callback took, so that it is not charged to the next step.
    watch.lap();
  };
  playthrough.replay(recording);
  // The callback refers to locals of this function, and the next recording's first replay has to
  // run without drawing.
  playthrough.after_frame = nullptr;
}

void print_row(const SceneTimes& times) {
  fmt::print("  {:<24}{:>8}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}\n", times.scene,
             times.frames.size(), percentile(times.frames, 50), percentile(times.frames, 95),
             times.slow_frame(), percentile(times.frames, 100), times.slowest_change(),
             percentile(times.work, 50), percentile(times.work, 99));
}

void print_table(const std::vector<SceneTimes>& scenes, int stride) {
  fmt::print("\nFrame times in ms at {} x {}, of one frame in {}; cpu is that of all threads\n",
             Snapshot::kWidth, Snapshot::kHeight, stride);
  fmt::print("  {:<24}{:>8}{:>8}{:>8}{:>8}{:>8}{:>8}{:>8}{:>8}\n", "scene", "frames", "50%", "95%",
             "99%", "worst", "change", "cpu 50%", "cpu 99%");
  // The last row pools the times themselves, because percentiles of single scenes cannot be
  // combined into one of the whole.
  SceneTimes total{"all scenes"};
  for (const SceneTimes& scene : scenes) {
    print_row(scene);
    for (auto list : {&SceneTimes::frames, &SceneTimes::work, &SceneTimes::changes}) {
      std::ranges::copy(scene.*list, std::back_inserter(total.*list));
    }
  }
  print_row(total);
}

// Takes the scenes by value, since sorting them would upset the caller's order.
void name_worst(std::string_view title, std::vector<SceneTimes> scenes,
                double (SceneTimes::*figure)() const) {
  std::ranges::sort(scenes, std::greater(), figure);
  fmt::print("{}:", title);
  // first() must not ask for more than there is, hence the smaller of the two numbers.
  for (const SceneTimes& times : std::span(scenes).first(std::min(kWorstNamed, scenes.size()))) {
    fmt::print("  {} {:.1f}", times.scene, (times.*figure)());
  }
  fmt::print("\n");
}

// Where the time of the slowest changes goes: the game's step builds the scene, and the drawing
// loads the pictures that it shows and names.
void name_slowest_changes(std::vector<SceneTimes> scenes) {
  // The same order as in the line of slowest changes above it, so that the figures of the two
  // lines match up.
  std::ranges::sort(scenes, std::greater(), &SceneTimes::slowest_change);
  fmt::print("  of which drawing:");
  for (const SceneTimes& times : std::span(scenes).first(std::min(kWorstNamed, scenes.size()))) {
    fmt::print("  {} {:.1f}", times.scene, times.slowest_drawing);
  }
  fmt::print("\n");
}

}  // namespace

// Needs at least one recording, because the last line names the slowest route; measure() sees to
// that.
void time_routes(const std::vector<fs::path>& recordings, int stride) {
  Playthrough playthrough;
  playthrough.screen().draw();  // starting GL is no part of any frame
  std::vector<SceneTimes> scenes;
  // Sorted by speed, so the first entry is the slowest route.
  std::map<double, std::string> routes_by_speed;
  double played = 0;  // seconds of play, and of the time that they took without drawing
  double taken = 0;
  for (const fs::path& recording : recordings) {
    const double speed = times_real_time(playthrough, recording);
    const double seconds = static_cast<double>(frame_count()) * kRealFrameTime;
    routes_by_speed[speed] = recording.stem();
    played += seconds;
    // Gives back the seconds that the replay took: 100 s at 200 times real time are 0.5 s.
    taken += seconds / speed;
    fmt::print("{}: {:.0f} s of play, {:.0f} times real time without drawing\n",
               recording.stem().string(), seconds, speed);
    // Shows the line before the much slower drawn replay begins, even when the output goes to a
    // pipe.
    std::fflush(stdout);
    time_frames(playthrough, recording, stride, scenes);
  }
  print_table(scenes, stride);
  fmt::print("\n");
  name_worst("Slowest frames (99%)", scenes, &SceneTimes::slow_frame);
  name_worst("Slowest changes", scenes, &SceneTimes::slowest_change);
  name_slowest_changes(scenes);
  const auto& [speed, route] = *routes_by_speed.begin();
  fmt::print("Without drawing:  {:.0f} times real time over all, and slowest {} at {:.0f}\n",
             played / taken, route, speed);
}

}  // namespace gloop
