// The eating scene after a long play.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/playthrough.h"
#include "edible/eating/eat_script5.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

constexpr int kTaps = 500;
constexpr int kFramesBetweenTaps = 12;

// The random offset spreads the toppings over the slime instead of piling them on one spot.
void tap_the_slime() {
  const Object slime = find("slime-1");
  const Vec3 middle = slime.position();
  slime.get<EatScript5>().AddMask(middle.x + random_float(-2.4f, 2.4f),
                                  middle.y + random_float(-1.8f, 1.8f));
}

void tap_often(Playthrough& playthrough, int taps) {
  // 500 taps make 6,000 ticks, with a tap on frames 0, 12, 24 and so on, before the tick of that
  // frame.
  for (int frame = 0; frame < taps * kFramesBetweenTaps; ++frame) {
    if (frame % kFramesBetweenTaps == 0) tap_the_slime();
    playthrough.world().tick();
  }
}

// Drawn frames while the child taps on, after 500 toppings (one in ten a shower of sprinkles) and,
// with the argument 1, as many bites.
void feast(benchmark::State& state) {
  Playthrough playthrough;
  load_scene("6.Oreoeat");
  playthrough.world().tick();
  const Object menu = find("ToppingNuetella");
  menu.send("SprinklesMethod", 2);
  tap_often(playthrough, kTaps / 10);
  menu.send("FruitsMethod", 0);
  tap_often(playthrough, kTaps - kTaps / 10);
  if (state.range() == 1) {
    menu.send("Next");
    tap_often(playthrough, kTaps);
  }
  // An untimed drawing, so that starting GL and loading the pictures shown so far stay out of the
  // first timed frame.
  playthrough.screen().draw();

  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The size of the list is the number of frames timed so far, so 600 iterations tap 50 times.
    if (times.size() % kFramesBetweenTaps == 0) tap_the_slime();
    playthrough.world().tick();
    playthrough.screen().draw();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    times.push_back(time.count());
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  // With 600 sorted times the median is at index 300 and this one at 594, the 595th smallest.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
// The scene grows with the taps, so a fixed number of iterations gives runs the same load.
BENCHMARK(feast)->ArgName("bites")->Arg(0)->Arg(1)->Iterations(600)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace gloop
