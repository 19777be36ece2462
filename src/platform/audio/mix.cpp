#include "platform/audio/mix.h"

#include <algorithm>
#include <cmath>

namespace gloop {
namespace {

constexpr float kFullScale = 32768;
constexpr float kRampSeconds = 0.03f;  // from full volume to silence
constexpr float kGainStep = 1 / (kRampSeconds * kSampleRate);
constexpr float kLimiterRecovery = 0.01f;  // of the way back to 1, in each block

// The gain that keeps the block under the ceiling.
float headroom(std::span<const float> block) {
  float peak = Mix::kCeiling;
  for (const float sample : block) peak = std::max(peak, std::abs(sample));
  return Mix::kCeiling / peak;
}

}  // namespace

void Mix::follow(std::span<const Track> tracks) {
  // Dropped here and not in render(), so that the audio thread never frees samples.
  std::erase_if(channels_,
                [](const Channel& channel) { return !channel.listed && channel.gain == 0; });
  for (Channel& channel : channels_) channel.listed = false;
  for (Track track : tracks) {
    track.volume = track.volume > 0 ? std::min(track.volume, 1.0f) : 0;
    const auto channel =
        std::ranges::find(channels_, track.id, [](const Channel& c) { return c.track.id; });
    if (channel == channels_.end()) {
      channels_.push_back({.track = track, .gain = track.paused ? 0 : track.volume});
    } else {
      channel->track = track;
      channel->listed = true;
    }
  }
}

void Mix::Channel::add_to(Block& block) {
  const Samples& samples = *track.samples;
  const bool stopping = track.paused || !listed;
  const float target = stopping ? 0 : track.volume;
  for (float& sum : block) {
    gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
    if (stopping && gain == 0) return;
    if (track.loop && cursor == samples.size()) cursor = 0;
    if (cursor < samples.size()) sum += gain * static_cast<float>(samples[cursor++]) / kFullScale;
  }
}

void Mix::next_block() {
  ready_ = ahead_;
  ready_used_ = 0;
  ahead_.fill(0);
  for (Channel& channel : channels_) channel.add_to(ahead_);

  // Both ends of the ramp suit this block, and so does every gain between them.
  const float from = limiter_gain_;
  limiter_gain_ =
      std::min({std::lerp(from, 1.0f, kLimiterRecovery), headroom(ready_), headroom(ahead_)});
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    ready_[i] *= std::lerp(from, limiter_gain_, static_cast<float>(i + 1) / kBlockSize);
  }
}

void Mix::render(std::span<float> out) {
  for (float& sample : out) {
    if (ready_used_ == kBlockSize) next_block();
    sample = ready_[ready_used_++];
  }
}

}  // namespace gloop
