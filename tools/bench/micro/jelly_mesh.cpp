#include <benchmark/benchmark.h>

#include "drive/playthrough.h"
#include "engine/mesh/mesh_renderer.h"
#include "play/anti_stress/jellyfier.h"
#include "play/meshes/cube_sphere.h"

namespace gloop {
namespace {

// A whole frame of the anti-stress set, with a slime of 10,088 vertices under five fingers: rays,
// presses, springs, bounds and normals. It should take 2 ms at most.
void press_jelly_mesh(benchmark::State& state) {
  Playthrough playthrough;
  load_scene("0.AntiStress");
  playthrough.world().tick();
  const Object slime = find("Slime");
  slime.get<MeshRenderer>().mesh = cube_sphere(41, 2);
  slime.remove<Jellyfier>();
  slime.add<Jellyfier>();
  for (int finger = 0; finger < 5; ++finger) input().finger_down(finger, direction(72.0f * finger));

  for (auto _ : state) playthrough.world().tick();
  state.counters["vertices"] = slime.get<MeshRenderer>().mesh.vertices.size();
}
BENCHMARK(press_jelly_mesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gloop
