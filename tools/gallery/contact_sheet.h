#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

// A grid of small pictures of the game, filled in reading order.
class ContactSheet {
 public:
  explicit ContactSheet(int pictures);

  // `pixels` as a Snapshot gives them; `fingers` in view units.
  void add(std::vector<std::uint8_t> pixels, int frame, const std::vector<Vec2>& fingers);
  bool full() const { return added_ == capacity_; }
  void save(const std::string& file) const;

 private:
  void fill(SDL_Rect area, std::uint32_t rgb);
  void draw_ring(int x, int y);
  void draw_number(int number, int x, int y);

  int capacity_;
  int added_ = 0;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
};

}  // namespace gloop
