#pragma once

#include <cstdint>
#include <iterator>

namespace gloop {

// A small generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  // Both ends are included.
  int whole(int low, int high);
  float real(float low, float high);

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

// These draw from the run's seeded generator. Both ends are included.
int random_int(int low, int high);
float random_float(float low, float high);

template <class List>
const auto& random_entry(const List& list) {
  return list.at(random_int(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace gloop
