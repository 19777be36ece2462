// The night light's frames: the glow over the picture costs most of them.

#include <benchmark/benchmark.h>

#include "drive/playthrough.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

// Drawn frames of the night light, with the argument's glow: 0 off, 1 on over a still ball, 2 on
// while a finger kneads the ball.
void night_light(benchmark::State& state) {
  Playthrough playthrough;
  load_scene("GlowAndOcean");
  playthrough.perform("frames 30");
  if (state.range() >= 1) {
    for (const char* step : {"down 0 -0.2 2.39", "frames 3", "up 0", "frames 60"}) {
      playthrough.perform(step);
    }
  }
  if (state.range() == 2) playthrough.perform("down 0 -0.2 -0.7");
  playthrough.screen().draw();
  for (auto _ : state) {
    playthrough.world().tick();
    playthrough.screen().draw();
  }
}
BENCHMARK(night_light)
    ->ArgName("glow")
    ->DenseRange(0, 2)
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gloop
