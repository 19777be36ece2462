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

std::string test_name(const testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  std::ranges::replace(name, '.', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(built_scenes()), test_name);

}  // namespace
}  // namespace gloop
