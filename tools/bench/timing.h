#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

namespace gloop {

class Stopwatch {
 public:
  // Milliseconds since it was made or last asked.
  double lap() {
    const Clock::time_point start = std::exchange(start_, Clock::now());
    return std::chrono::duration<double, std::milli>(start_ - start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// Milliseconds that all threads of this process have worked. Unlike the time that passes, it hardly
// depends on what else the machine is doing.
inline double processor_time() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The time that `percent` of the times stay within; 0 if there are none.
inline double percentile(std::vector<double> times, double percent) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  const double rank = std::ceil(percent / 100 * static_cast<double>(times.size()));
  return times[static_cast<std::size_t>(std::max(rank, 1.0)) - 1];
}

}  // namespace gloop
