#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kGoodsArt{"roleplay/goods"};

// What the supermarket sells, by item number. A name is typed at the checkout, so it is short and
// needs no capital; it is also the name of the picture.
struct Good {
  const char* name;
  int price;
};
inline constexpr std::array<Good, 10> kGoods{{{"apple", 2},
                                              {"milk", 3},
                                              {"egg", 1},
                                              {"cake", 5},
                                              {"corn", 2},
                                              {"pear", 1},
                                              {"fish", 6},
                                              {"bread", 3},
                                              {"honey", 4},
                                              {"kiwi", 2}}};

inline constexpr int kListLength = 4;  // goods on the shopping list

// The goods on the list are tagged "Shop1" to "Shop4", by their position on it.
std::string list_tag(int position);
std::optional<int> list_position(const Object& good);

// Different random numbers from 0 to `range` - 1, in the order of drawing.
std::vector<int> draw_distinct(int count, int range);

}  // namespace gloop
