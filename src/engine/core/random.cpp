/*
 * Mixes a steadily advancing 64-bit state into numbers, which are then folded into a range; draws
 * through the free functions share one generator, so an extra draw shifts all later ones.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace gloop {

std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int Random::whole(int low, int high) {
  // An empty or reversed range gives `low` without using up a number.
  if (high <= low) return low;
  // Counted in 64 bits, as the full int range would overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
  constexpr int kSteps = 1 << 23;
  return blend(low, high, static_cast<float>(whole(0, kSteps)) / kSteps);
}

int random_int(int low, int high) { return World::current().random.whole(low, high); }
float random_float(float low, float high) { return World::current().random.real(low, high); }

}  // namespace gloop
