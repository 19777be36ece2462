/*
 * Paints scaled pictures into one large surface, three to a row, and marks each with rings where
 * fingers were and with its frame number. The constructor sizes the surface for a fixed number of
 * pictures, add() fills the next tile and moves the count on, and save() writes the whole as PNG.
 * Failures of SDL become exceptions.
 */
#include "gallery/contact_sheet.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/snapshot.h"

namespace gloop {
namespace {

constexpr int kColumns = 3;
constexpr int kTileWidth = 640;
constexpr int kTileHeight = 427;
constexpr int kGap = 4;
constexpr std::uint32_t kInk = 0x202028;
constexpr std::uint32_t kPaper = 0xffffff;
// Red, green and blue bytes, and a fourth that does not count.
constexpr Uint32 kFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;

// Three dots by five: each octal digit is a row, from the top.
constexpr int kDigits[] = {075557, 026227, 071747, 071717, 055711,
                           074717, 074757, 071111, 075757, 075717};

SDL_Surface* checked(SDL_Surface* surface) {
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  return surface;
}

// A gap lies between tiles but not after the last: three tiles of 640 take 3 * 644 - 4 = 1928.
int extent(int tiles, int tile_size) { return tiles * (tile_size + kGap) - kGap; }

}  // namespace

// Fewer than three pictures make a narrower sheet, and rows are rounded up: four pictures give (4
// + 2) / 3 = 2 rows, 858 high.
ContactSheet::ContactSheet(int pictures)
    : capacity_(pictures),
      surface_(checked(SDL_CreateRGBSurfaceWithFormat(
                   0, extent(std::min(pictures, kColumns), kTileWidth),
                   extent((pictures + kColumns - 1) / kColumns, kTileHeight), 32, kFormat)),
               SDL_FreeSurface) {
  // Gaps and tiles that are never filled keep this colour.
  fill(surface_->clip_rect, kInk);
}

void ContactSheet::add(std::vector<std::uint8_t> pixels, int frame,
                       const std::vector<Vec2>& fingers) {
  // Picture 4, counted from 0, goes to column 1 and row 1, at (644, 431).
  const SDL_Rect tile{added_ % kColumns * (kTileWidth + kGap),
                      added_ / kColumns * (kTileHeight + kGap), kTileWidth, kTileHeight};
  ++added_;
  // This surface borrows the bytes of `pixels` instead of copying them, so it must not outlive the
  // parameter. Freeing it leaves them alone.
  const decltype(surface_) picture(
      checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Snapshot::kWidth, Snapshot::kHeight,
                                                 32, Snapshot::kWidth * 4, kFormat)),
      SDL_FreeSurface);
  // Keeps a ring near the edge from spilling into the next tile. The clip stays set until the next
  // add() replaces it.
  SDL_SetClipRect(surface_.get(), &tile);
  if (SDL_SoftStretchLinear(picture.get(), nullptr, surface_.get(), &tile) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  for (const Vec2 finger : fingers) {
    // View units grow upwards and surface rows downwards, hence the swapped subtraction for y.
    draw_ring(tile.x + static_cast<int>((finger.x - kView.left) / kView.width() * kTileWidth),
              tile.y + static_cast<int>((kView.top - finger.y) / kView.height() * kTileHeight));
  }
  draw_number(frame, tile.x, tile.y + tile.h);
}

void ContactSheet::fill(SDL_Rect area, std::uint32_t rgb) {
  SDL_FillRect(surface_.get(), &area,
               SDL_MapRGB(surface_->format, rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255));
}

void ContactSheet::draw_ring(int x, int y) {
  constexpr int kRadius = 11;
  for (int dy = -kRadius; dy <= kRadius; ++dy) {
    for (int dx = -kRadius; dx <= kRadius; ++dx) {
      // Depth is counted inwards from the rim: distances 11 to just over 9 are dark, 9 to just
      // over 7 light, and the middle stays open. Two tones show up on any background.
      const double depth = kRadius - std::hypot(dx, dy);
      if (depth >= 0 && depth < 4) fill({x + dx, y + dy, 1, 1}, depth < 2 ? kInk : kPaper);
    }
  }
}

// (x, y) is the bottom left corner.
void ContactSheet::draw_number(int number, int x, int y) {
  constexpr int kDot = 2;
  for (const char digit : std::to_string(number)) {
    // The box is 10 by 14 with a border of one dot, while digits advance by 8, so neighbours share
    // a border.
    fill({x, y - 7 * kDot, 5 * kDot, 7 * kDot}, kInk);
    for (int dot = 0; dot < 15; ++dot) {
      if ((kDigits[digit - '0'] >> dot & 1) == 0) continue;
      // Bit 0 is the bottom right dot, at (x + 6, y - 4), and bit 14 the top left one, at (x + 2,
      // y - 12).
      fill({x + (3 - dot % 3) * kDot, y - (2 + dot / 3) * kDot, kDot, kDot}, kPaper);
    }
    x += 4 * kDot;
  }
}

void ContactSheet::save(const std::string& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace gloop
