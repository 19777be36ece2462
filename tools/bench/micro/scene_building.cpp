// Every file in this folder is part of `bench --micro`.

#include <benchmark/benchmark.h>

#include "app/scene_list.h"
#include "drive/playthrough.h"

namespace gloop {
namespace {

// Tearing a scene down and building it again, without its pictures.
void rebuild_scene(benchmark::State& state) {
  Playthrough playthrough;
  const auto index = static_cast<int>(state.range());
  for (auto _ : state) {
    load_scene(index);
    playthrough.world().tick();
  }
  state.SetLabel(scene_name());
}
BENCHMARK(rebuild_scene)
    ->DenseRange(0, std::ssize(scene_list()) - 1)
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloop
