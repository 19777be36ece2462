/*
 * Plays every built scene at random and wants no fault reported, and checks the memory verdict's
 * fitted growth on made-up samples.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "monkey/ordeal.h"

namespace gloop {
namespace {

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, FindsNoFault) {
  const std::vector<std::string> faults = play_at_random(GetParam(), 60, 1);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Test names may hold only letters, digits and underscores, so "1.Selection" becomes
// "1_Selection".
std::string test_name(const testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  std::ranges::replace(name, '.', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(built_scenes()), test_name);

// 20 samples over the last third of 20,000 scene changes, with steps of up to 4 MB between them,
// as the heap has.
TEST(MemoryVerdict, NoSampleFarOffMovesTheFittedGrowth) {
  constexpr double kMegabyte = 1 << 20;
  const struct {
    double per_change;
    std::vector<int> spikes;  // samples 40 MB too high
  } cases[] = {{0, {}}, {0, {19}}, {0, {0}}, {0, {3, 11}}, {1024, {}}, {1024, {19}}, {1024, {0}}};
  for (const auto& [per_change, spikes] : cases) {
    SCOPED_TRACE(
        fmt::format("{} bytes a change, spikes at {}", per_change, fmt::join(spikes, " ")));
    std::vector<MemorySample> samples;
    for (int i = 0; i < 20; ++i) {
      // Runs from 20,000 * 40 / 59 = 13,559 changes to exactly 20,000.
      const int changes = 20'000 * (40 + i) / 59;
      // The remainder gives a repeatable unrest of -2 to 2 MB: -2 for sample 0, 0 for sample 1, 2
      // for sample 2.
      double bytes = 50 * kMegabyte + per_change * changes + (i * 37 % 5 - 2) * kMegabyte;
      if (std::ranges::count(spikes, i) > 0) bytes += 40 * kMegabyte;
      samples.push_back({.scene_changes = changes, .heap_bytes = static_cast<std::size_t>(bytes)});
    }
    const Growth growth = growth_over(samples, &MemorySample::heap_bytes);
    EXPECT_EQ(growth.first_change, samples.front().scene_changes);
    EXPECT_EQ(growth.last_change, 20'000);
    // At 1024 bytes a change, the true growth is 1024 * 6441 bytes, about 6.3 MB. One spike of 40
    // MB must not shift the result by more than 1.5 MB.
    EXPECT_NEAR(growth.bytes, per_change * (growth.last_change - growth.first_change),
                1.5 * kMegabyte);
  }
}

}  // namespace
}  // namespace gloop
