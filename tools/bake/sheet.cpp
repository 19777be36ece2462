/*
 * Draws a contact sheet of baked pictures: it picks the catalog lines whose names begin with one
 * of the given prefixes, chooses a grid by their number, and draws each picture with its name and
 * size below. Each cell starts from a fresh matrix, and the picture and its captions are laid out
 * by the same square side. It only reads what an earlier bake left in the folder.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace gloop::bake {
namespace {

// All in pixels.
constexpr int kSheetWidth = 1800;
constexpr double kNarrowestCell = 150;
constexpr double kWidestCell = 600;
constexpr double kMargin = 8;
constexpr double kLineHeight = 14;
constexpr double kCaptionHeight = 2 * kLineHeight + 4;

struct Picture {
  std::string name;
  Bounds bounds;
};

std::vector<Picture> find_pictures(const fs::path& baked, const Words& prefixes) {
  std::vector<Picture> pictures;
  for (const std::string& line : split(read_file(baked / "catalog.tsv"), "\n")) {
    const Words f = split(line, "\t");
    // Reads f[1], so it may only be called after the check for six fields, which the order of the
    // conditions below ensures.
    const auto begins_name = [&](const std::string& prefix) { return f[1].starts_with(prefix); };
    if (f.size() == 6 && f[0] == "picture" && std::ranges::any_of(prefixes, begins_name)) {
      pictures.push_back(
          {f[1], {to_number(f[2]), to_number(f[3]), to_number(f[4]), to_number(f[5])}});
    }
  }
  return pictures;
}

// Into a square with its top left corner at the origin.
void draw_picture(cairo_t* pen, const fs::path& png, const Bounds& bounds, double side) {
  const double width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  // Never enlarges: 4 by 2 units in a side of 284 give min(200, 284 / 4) = 71 pixels a unit.
  const double scale = std::min(kPixelsPerUnit, side / std::max(width, height));  // pixels a unit
  cairo_save(pen);
  cairo_translate(pen, (side - width * scale) / 2, (side - height * scale) / 2);

  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) fail("cannot read {}", png.string());
  // Confines the scaling to the image, so that the lines drawn after it keep their width in sheet
  // pixels.
  cairo_save(pen);
  cairo_scale(pen, scale / kPixelsPerUnit, scale / kPixelsPerUnit);
  cairo_set_source_surface(pen, image, 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
  cairo_surface_destroy(image);

  cairo_set_line_width(pen, 1);
  cairo_set_source_rgba(pen, 0, 0, 0, 0.25);
  cairo_rectangle(pen, -0.5, -0.5, width * scale + 1, height * scale + 1);
  cairo_stroke(pen);

  cairo_set_source_rgb(pen, 0.9, 0, 0);
  // A cross at the pivot, which lies -left units from the left edge and top units below the upper
  // one.
  cairo_move_to(pen, -bounds.left * scale - 6, bounds.top * scale);
  cairo_rel_line_to(pen, 12, 0);
  cairo_rel_move_to(pen, -6, -6);
  cairo_rel_line_to(pen, 0, 12);
  cairo_stroke(pen);
  cairo_restore(pen);
}

// Centred below the picture. A line that is too long loses its beginning.
void draw_caption(cairo_t* pen, std::string text, int line, double side) {
  cairo_text_extents_t extents;
  for (;; text.erase(0, 1)) {
    // The loop ends at the latest with an empty text, whose advance is 0.
    cairo_text_extents(pen, text.c_str(), &extents);
    if (extents.x_advance <= side + kMargin) break;
  }
  cairo_set_source_rgb(pen, 0.15, 0.12, 0.25);
  cairo_move_to(pen, (side - extents.x_advance) / 2, side + line * kLineHeight);
  cairo_show_text(pen, text.c_str());
}

}  // namespace

void write_sheet(const fs::path& baked, const Words& prefixes, const fs::path& png) {
  const std::vector<Picture> pictures = find_pictures(baked, prefixes);
  if (pictures.empty()) fail("no picture in {} has such a name", baked.string());

  // About half as many columns again as rows.
  const int count = static_cast<int>(pictures.size());
  // 20 pictures give ceil(sqrt(30)) = 6 columns of 300 pixels and 4 rows. The limits are 3 and 12
  // columns, so a single picture gets a third of the width.
  const int columns = static_cast<int>(std::clamp(
      std::ceil(std::sqrt(1.5 * count)), kSheetWidth / kWidestCell, kSheetWidth / kNarrowestCell));
  const int cell_width = kSheetWidth / columns;
  const int cell_height = cell_width + static_cast<int>(kCaptionHeight);
  const double side = cell_width - 2 * kMargin;

  Canvas sheet(kSheetWidth, (count + columns - 1) / columns * cell_height);
  sheet.set_font(kTextFont, CAIRO_FONT_WEIGHT_BOLD, kLineHeight - 1);
  cairo_t* pen = sheet.pen();
  cairo_set_source_rgb(pen, 0.8, 0.82, 0.86);  // white and dark things both show on it
  cairo_paint(pen);
  for (int i = 0; i < count; ++i) {
    const auto& [name, bounds] = pictures[i];
    cairo_identity_matrix(pen);
    cairo_translate(pen, i % columns * cell_width + kMargin, i / columns * cell_height + kMargin);
    // The first file is the one at full resolution, which the scaling by kPixelsPerUnit in
    // draw_picture relies on.
    draw_picture(pen, baked / picture_files(name)[0], bounds, side);
    draw_caption(pen, name, 1, side);
    draw_caption(
        pen, fmt::format("{:.3g} x {:.3g}", bounds.right - bounds.left, bounds.top - bounds.bottom),
        2, side);
  }
  sheet.write_png(png);
}

}  // namespace gloop::bake
