/*
 * Renders test tones through a Mix and measures the signal that comes out. play() hands over the
 * complete list of tracks that should sound now, renders the next stretch and appends it to
 * `heard_`. That buffer grows through the whole test, so largest_step() also sees the seams
 * between calls, where a click would arise.
 */
#include "platform/audio/mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace gloop {
namespace {

constexpr int kPeriod = 441;  // 100 Hz
constexpr int kTenthOfASecond = kSampleRate / 10;
// Between two samples the tone itself moves by 0.007 at most; anything well above is a click.
constexpr float kClick = 0.012f;

// Holds whole periods only, so that a loop joins its own start without a jump.
std::shared_ptr<const Samples> tone(int periods, float level = 0.5f) {
  Samples samples;
  for (int i = 0; i < periods * kPeriod; ++i) {
    samples.push_back(static_cast<std::int16_t>(
        32767 * level * std::sin(2 * kPi * static_cast<float>(i) / kPeriod)));
  }
  return std::make_shared<Samples>(samples);
}

class MixTest : public testing::Test {
 protected:
  // Plays on, and gives the peak of the last period.
  float play(const std::vector<Mix::Track>& tracks, int length = kTenthOfASecond) {
    mix_.follow(tracks);
    heard_.resize(heard_.size() + length);
    mix_.render(std::span(heard_).last(length));
    // Needs at least one period in `heard_`; looking at the last one alone leaves out the fade at
    // the start of a change.
    return peak(std::span(heard_).last(kPeriod));
  }
  static float peak(std::span<const float> signal) {
    return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
  }
  float largest_step() const {
    float largest = 0;
    for (std::size_t i = 1; i < heard_.size(); ++i)
      largest = std::max(largest, std::abs(heard_[i] - heard_[i - 1]));
    return largest;
  }

  Mix mix_;
  std::vector<float> heard_;
};

TEST_F(MixTest, LoopsVolumeChangesPausesAndEndsMakeNoClick) {
  const auto loop = tone(3);
  // Stops a third of a period in, where the wave stands at 0.43. An abrupt drop to a volume of 0.2
  // would be a step of about 0.35 there, far above kClick.
  const int to_a_crest = kTenthOfASecond + kPeriod / 3;
  EXPECT_NEAR(play({{1, loop, 1, true}}, to_a_crest), 0.5f, 0.01f);
  EXPECT_NEAR(play({{1, loop, 0.2f, true}}), 0.1f, 0.01f);
  EXPECT_NEAR(play({{1, loop, 1, true}}), 0.5f, 0.01f);
  EXPECT_EQ(play({{1, loop, 1, true, true}}), 0);
  EXPECT_NEAR(play({{1, loop, 1, true}}), 0.5f, 0.01f);
  EXPECT_EQ(play({}), 0);
  EXPECT_LT(largest_step(), kClick);

  play({});
  EXPECT_EQ(loop.use_count(), 1) << "a sound that has ended is let go";
}

TEST_F(MixTest, ASoundWaitsWhilePausedAndPlaysOnlyOnce) {
  const auto sound = tone(30);
  EXPECT_GT(play({{1, sound}}), 0.4f);
  // The pause lasts longer than the 0.2 seconds still to play, so a sound that ran on silently
  // would be over by the next call.
  play({{1, sound, 1, false, true}}, kSampleRate);
  EXPECT_GT(play({{1, sound}}), 0.4f);
  play({{1, sound}});
  // The track is still listed, but a sound that has ended must not start again.
  EXPECT_EQ(play({{1, sound}}), 0);
}

TEST_F(MixTest, ManyLoudSoundsAreTurnedDownInsteadOfClipped) {
  std::vector<Mix::Track> crowd;
  // Twenty equal waves in step add up to a peak of 18.
  for (std::uint64_t id = 1; id <= 20; ++id) crowd.push_back({id, tone(1, 0.9f), 1, true});
  EXPECT_GT(play(crowd), 0.9f);
  EXPECT_LE(peak(heard_), Mix::kCeiling + 1e-4f);
  const auto near_ceiling =
      std::ranges::count_if(heard_, [](float s) { return std::abs(s) > 0.94f; });
  EXPECT_LT(near_ceiling, std::ssize(heard_) / 5) << "the crests are flattened";

  // Two seconds give the volume time to recover once the crowd is gone.
  EXPECT_NEAR(play({{21, tone(1), 1, true}}, 2 * kSampleRate), 0.5f, 0.01f);
}

}  // namespace
}  // namespace gloop
