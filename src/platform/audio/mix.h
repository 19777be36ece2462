#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gloop {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<std::int16_t>;  // mono, at kSampleRate

// Adds sounds up into one signal without clicks or clipping. It knows no device and no threads.
class Mix {
 public:
  // The most that the signal ever reaches.
  static constexpr float kCeiling = 0.95f;

  struct Track {
    std::uint64_t id = 0;
    std::shared_ptr<const Samples> samples;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };

  // A new id begins to play, and one that is no longer listed fades out.
  void follow(std::span<const Track> tracks);
  void render(std::span<float> out);

 private:
  // The limiter looks this many samples ahead, so that it can turn down smoothly before a peak.
  static constexpr std::size_t kBlockSize = 128;
  using Block = std::array<float, kBlockSize>;

  struct Channel {
    Track track;
    float gain = 0;  // glides towards the volume
    std::size_t cursor = 0;
    bool listed = true;

    void add_to(Block& block);
  };

  void next_block();

  std::vector<Channel> channels_;
  Block ahead_{};  // mixed, not yet limited
  Block ready_{};
  std::size_t ready_used_ = kBlockSize;
  float limiter_gain_ = 1;
};

}  // namespace gloop
