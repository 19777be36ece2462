/*
 * Ties goods to their places on the list through tags, and draws random picks without repeats.
 */
#include "roleplay/goods.h"

namespace gloop {

std::string list_tag(int position) { return "Shop" + std::to_string(position + 1); }

std::optional<int> list_position(const Object& good) {
  for (int position = 0; position < kListLength; ++position) {
    if (good.tag() == list_tag(position)) return position;
  }
  return std::nullopt;
}

std::vector<int> draw_distinct(int count, int range) {
  std::vector<int> drawn;
  // A repeat is thrown away and drawn again, so `count` must not exceed `range`, or the loop never
  // ends.
  while (std::ssize(drawn) < count) {
    const int number = random_int(0, range - 1);
    if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
  }
  return drawn;
}

}  // namespace gloop
