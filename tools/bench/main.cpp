// Measures the game's speed and memory. It judges nothing: the figures depend on the machine.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench/idle.h"
#include "bench/routes.h"
#include "bench/sprites.h"
#include "bench/timing.h"
#include "drive/recording.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

constexpr char kUsage[] =
    "usage: bench [--every FRAMES] [ROUTE...] | bench --micro [OPTION...] | bench --idle [SECONDS]";
constexpr char kFirstPicture[] = "--first-picture";

// In the game's order, with an offscreen picture for its window. The game opens its sound device
// and starts its downloads after the first picture.
[[noreturn]] void draw_first_picture_and_exit() {
  Playthrough playthrough;
  Snapshot& screen = playthrough.screen();
  playthrough.perform("frames 1");
  screen.draw();
  _exit(0);  // tidying up is no part of the start
}

// In a process of its own, so that loading the program and its libraries counts.
double time_start() {
  std::string program = "/proc/self/exe", option = kFirstPicture;
  char* const arguments[] = {program.data(), option.data(), nullptr};
  Stopwatch watch;
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("the game did not start");
  }
  return watch.lap();
}

long peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void measure(std::vector<std::string> words) {
  int stride = 10;
  if (words.size() >= 2 && words[0] == "--every") {
    stride = std::atoi(words[1].c_str());
    words.erase(words.begin(), words.begin() + 2);
  }
  std::vector<std::filesystem::path> recordings;
  for (const std::string& word : words) {
    if (word.starts_with("-")) throw std::runtime_error(kUsage);
    recordings.push_back(find_recording(word));
  }
  if (stride < 1) throw std::runtime_error(kUsage);
  if (words.empty()) recordings = recordings_in(build_folder() / "routes");

  fmt::print("Start to first picture: {:.0f} ms (the middle of three)\n",
             percentile({time_start(), time_start(), time_start()}, 50));
  if (recordings.empty()) {
    fmt::print("No routes to time: run the tests first.\n");
  } else {
    time_routes(recordings, stride);
    fmt::print("Peak memory: {} MB\n", peak_megabytes());
  }
  time_sprites();
}

}  // namespace
}  // namespace gloop

int main(int argc, char** argv) try {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == gloop::kFirstPicture) gloop::draw_first_picture_and_exit();
  if (first == "--idle") {
    gloop::measure_idle(argc > 2 ? std::atof(argv[2]) : 20);
  } else if (first == "--micro") {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
  } else {
    gloop::measure({argv + 1, argv + argc});
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
