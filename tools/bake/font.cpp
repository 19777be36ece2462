/*
 * Builds the glyph atlas: outlines are measured on a 1 by 1 canvas, their padded boxes are packed
 * on shelves, and the same cells are then drawn twice, plain and thickened. As both pictures share
 * one layout, one glyph line serves both. Measuring and drawing use the same tracing step and font
 * setup, so that a box fits what is later drawn in it.
 */
#include "font.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace gloop::bake {
namespace {

constexpr char kMethod[] = "font 1";
constexpr char kFill[] = "font/fill";
constexpr char kOutline[] = "font/outline";

// All in pixels.
constexpr double kEm = 96;
constexpr double kOutlineReach = 0.09 * kEm;  // beyond the edge of the glyph
// An outline of 8.64 pixels leaves at least 3.36 of the 12 clear on each side; a wider reach needs
// more padding.
constexpr int kPadding = 12;                  // the outline, and a clear rim for filtering
constexpr int kAtlasWidth = 2048;

constexpr char32_t kUnknown = 0xFFFD;  // an empty box, shown for characters that the atlas lacks
constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x20, 0x7E},   // ASCII
                                                     {0xA0, 0x17F},  // Latin-1 and Latin Extended-A
                                                     {0x2013, 0x2014},  // dashes
                                                     {0x2018, 0x201E},  // quotation marks
                                                     {0x2022, 0x2022},  // bullet
                                                     {0x2026, 0x2026},  // ellipsis
                                                     {0x20AC, 0x20AC},  // euro
                                                     {kUnknown, kUnknown}};

struct Cell {
  char32_t code = 0;
  double advance = 0;
  int left = 0, top = 0, width = 0, height = 0;  // from the pen, y down
  int x = 0, y = 0;                              // in the atlas
};

// Makes the glyph's shape the current path, with the pen at the origin. Returns the advance, or 0
// when the font has no such glyph.
double trace(cairo_t* pen, char32_t code) {
  cairo_new_path(pen);
  if (code == kUnknown) {
    cairo_rectangle(pen, 0.08 * kEm, -0.7 * kEm, 0.48 * kEm, 0.7 * kEm);
    // Its negative width makes it run the other way round, so the winding rule leaves a hole, with
    // walls of 0.09 em.
    cairo_rectangle(pen, 0.47 * kEm, -0.61 * kEm, -0.3 * kEm, 0.52 * kEm);
    return 0.64 * kEm;
  }
  char utf8[6];
  cairo_glyph_t glyph{};
  cairo_glyph_t* glyphs = &glyph;
  int count = 1;
  cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(pen), 0, 0, utf8,
                                   g_unichar_to_utf8(code, utf8), &glyphs, &count, nullptr, nullptr,
                                   nullptr);
  // Index 0 means that the font lacks the character; measure_glyphs then leaves it out.
  if (glyph.index == 0) return 0;
  cairo_glyph_path(pen, &glyph, 1);
  cairo_text_extents_t extents;
  cairo_glyph_extents(pen, &glyph, 1, &extents);
  return extents.x_advance;
}

Canvas lettered_canvas(int width, int height) {
  Canvas canvas(width, height);
  canvas.set_font(kTextFont, CAIRO_FONT_WEIGHT_BOLD, kEm);
  return canvas;
}

std::vector<Cell> measure_glyphs() {
  const Canvas ruler = lettered_canvas(1, 1);
  std::vector<Cell> cells;
  for (const auto& [first, last] : kRanges) {
    for (char32_t code = first; code <= last; ++code) {
      Cell cell{code, trace(ruler.pen(), code)};
      if (cell.advance == 0) continue;
      double left, top, right, bottom;
      cairo_path_extents(ruler.pen(), &left, &top, &right, &bottom);
      // Rounded outwards to whole pixels: edges at 3.4 and 50.2 give left 3 - 12 = -9 and width 51
      // + 12 + 9 = 72. A space has an empty path and gets a clear box of 24 by 24.
      cell.left = static_cast<int>(std::floor(left)) - kPadding;
      cell.top = static_cast<int>(std::floor(top)) - kPadding;
      cell.width = static_cast<int>(std::ceil(right)) + kPadding - cell.left;
      cell.height = static_cast<int>(std::ceil(bottom)) + kPadding - cell.top;
      cells.push_back(cell);
    }
  }
  return cells;
}

// Puts the cells on shelves, tallest first, and returns the height of the atlas.
int pack(std::vector<Cell>& cells) {
  std::ranges::stable_sort(cells, std::greater(), &Cell::height);
  int x = 0, y = 0, bottom = 0;
  for (Cell& cell : cells) {
    // The first cell of a shelf is its tallest, so the next shelf can start at the bottom reached
    // so far without overlap.
    if (x + cell.width > kAtlasWidth) x = 0, y = bottom;
    cell.x = x;
    cell.y = y;
    x += cell.width;
    bottom = std::max(bottom, y + cell.height);
  }
  std::ranges::sort(cells, {}, &Cell::code);
  // Up to a multiple of 16: 700 becomes 704.
  return (bottom + 15) / 16 * 16;
}

Canvas draw_atlas(const std::vector<Cell>& cells, int height, double reach) {
  Canvas canvas = lettered_canvas(kAtlasWidth, height);
  cairo_t* pen = canvas.pen();
  cairo_set_source_rgb(pen, 1, 1, 1);
  // Half of a stroke falls inside the shape, hence the factor 2. A reach of 0 strokes nothing and
  // leaves the plain fill.
  cairo_set_line_width(pen, 2 * reach);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  for (const Cell& cell : cells) {
    cairo_identity_matrix(pen);
    cairo_translate(pen, cell.x - cell.left, cell.y - cell.top);
    trace(pen, cell.code);
    cairo_fill_preserve(pen);
    cairo_stroke(pen);
  }
  return canvas;
}

std::string bake_font(const fs::path& folder) {
  std::vector<Cell> cells = measure_glyphs();
  const int height = pack(cells);
  const double across = kAtlasWidth, down = height;
  const double half_width = across / kPixelsPerUnit / 2, half_height = down / kPixelsPerUnit / 2;
  const Bounds bounds{-half_width, -half_height, half_width, half_height};

  std::string entries = write_picture(draw_atlas(cells, height, 0), bounds, kFill, folder);
  entries += write_picture(draw_atlas(cells, height, kOutlineReach), bounds, kOutline, folder);
  for (const Cell& c : cells) {
    entries += fmt::format("glyph\t{}", static_cast<uint32_t>(c.code));
    // Advance, then left, bottom, right and top in ems with y up, then the cell's corners as
    // fractions of the atlas with y down. A top of -80 and a height of 104 give bottom -0.25 and
    // top 0.833.
    for (double value : {c.advance / kEm, c.left / kEm, -(c.top + c.height) / kEm,
                         (c.left + c.width) / kEm, -c.top / kEm, c.x / across, c.y / down,
                         (c.x + c.width) / across, (c.y + c.height) / down}) {
      entries += fmt::format("\t{:g}", value);
    }
    entries += '\n';
  }
  return entries;
}

}  // namespace

Job font_job() {
  Words files = picture_files(kFill);
  for (const std::string& file : picture_files(kOutline)) files.push_back(file);
  // Only the font's name enters the key, so a change to the ranges, em, padding or outline needs a
  // new number in kMethod.
  return {"font", job_key(kMethod, "font", kTextFont), files, bake_font};
}

}  // namespace gloop::bake
