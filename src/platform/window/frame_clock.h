#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/scene.h"

namespace gloop {

// Deals out kFramesPerSecond game frames a second, however often the display shows a picture.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  // After a longer stall the game goes on where it was instead of rushing to catch up.
  static constexpr int kMostFramesAtOnce = 6;

  explicit FrameClock(Clock::time_point now) : start_(now) {}

  Clock::time_point next_frame() const {
    return start_ + std::chrono::ceil<Clock::duration>(taken_);
  }

  // The number of frames to run now.
  int take_frames(Clock::time_point now) {
    const Frames begun = std::chrono::floor<Frames>(now - start_) + Frames(1);
    const Frames due = begun - taken_;
    taken_ = begun;
    return static_cast<int>(std::min(due, Frames(kMostFramesAtOnce)).count());
  }

 private:
  using Frames = std::chrono::duration<long long, std::ratio<1, kFramesPerSecond>>;

  Clock::time_point start_;
  Frames taken_{0};
};

}  // namespace gloop
