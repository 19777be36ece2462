#include "bench/routes.h"

#include <fmt/format.h>

#include <cstdio>
#include <limits>

#include "bench/timing.h"
#include "drive/session.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;

// In milliseconds. A frame is the game's step and the drawing.
struct SceneTimes {
  std::string scene;
  std::vector<double> frames;
  std::vector<double> changes;  // the frames that built the scene and loaded its pictures
};

double times_real_time(Session& session, const fs::path& recording) {
  Stopwatch watch;
  session.replay(recording);
  return 1000 * kRealFrameTime * static_cast<double>(frame_count()) / watch.lap();
}

std::vector<SceneTimes> time_frames(Session& session, const fs::path& recording, int stride) {
  std::vector<SceneTimes> scenes;
  int loads = -1;
  Stopwatch watch;
  session.after_frame = [&] {
    const int now_loaded = session.world().scenes_loaded();
    const bool changed = std::exchange(loads, now_loaded) != now_loaded;
    if (changed || frame_count() % stride == 0) {
      session.screen().draw();
      const double time = watch.lap();
      auto entry = std::ranges::find(scenes, scene_name(), &SceneTimes::scene);
      if (entry == scenes.end()) entry = scenes.insert(entry, {scene_name()});
      // The very first frame belongs to the start, which is timed by itself.
      if (frame_count() > 1) (changed ? entry->changes : entry->frames).push_back(time);
    }
    watch.lap();
  };
  session.replay(recording);
  session.after_frame = nullptr;
  return scenes;
}

void print_row(const SceneTimes& times) {
  fmt::print("  {:<24}{:>8}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}\n", times.scene,
             times.frames.size(), percentile(times.frames, 50), percentile(times.frames, 95),
             percentile(times.frames, 99), percentile(times.frames, 100),
             percentile(times.changes, 100));
}

}  // namespace

void time_routes(const std::vector<fs::path>& recordings, int stride) {
  Session session;
  session.screen().draw();  // starting GL is no part of any frame
  fmt::print("\nFrame times in ms at {} x {}, of one frame in {}\n", Snapshot::kWidth,
             Snapshot::kHeight, stride);
  fmt::print("  {:<24}{:>8}{:>8}{:>8}{:>8}{:>8}{:>8}\n", "scene", "frames", "50%", "95%", "99%",
             "worst", "change");
  SceneTimes total{"all scenes"};
  double slowest = std::numeric_limits<double>::infinity();
  for (const fs::path& recording : recordings) {
    const double speed = times_real_time(session, recording);
    slowest = std::min(slowest, speed);
    fmt::print("{}: {:.0f} s of play, {:.0f} times real time without drawing\n",
               recording.stem().string(), static_cast<float>(frame_count()) * kRealFrameTime,
               speed);
    for (const SceneTimes& scene : time_frames(session, recording, stride)) {
      print_row(scene);
      total.frames.insert(total.frames.end(), scene.frames.begin(), scene.frames.end());
      total.changes.insert(total.changes.end(), scene.changes.begin(), scene.changes.end());
    }
    std::fflush(stdout);
  }
  fmt::print("All routes: at least {:.0f} times real time without drawing\n", slowest);
  print_row(total);
}

}  // namespace gloop
