/*
 * Turns each line of an emoji list into a job that draws one glyph of the colour font as a
 * picture. Listing only builds keys and closures; the font work waits until a job runs. The job
 * then shapes the emoji to a single glyph, measures it at the bitmaps' own size and draws it
 * scaled to the wanted width. One mutex covers the font work of all threads and is released before
 * the files are written.
 */
#include "emoji.h"

#include <cairo-ft.h>
#include <hb-ft.h>

#include <mutex>

#include "canvas.h"

namespace gloop::bake {
namespace {

constexpr char kMethod[] = "emoji 1";
constexpr char kEmojiFont[] = "Noto Color Emoji";
constexpr double kNativeSize = 109;  // pixels an em of the font's bitmaps

// The font's one glyph for an emoji, which may be a sequence of several code points.
cairo_glyph_t glyph_for(cairo_scaled_font_t* font, const std::string& emoji) {
  hb_face_t* face = hb_ft_face_create(cairo_ft_scaled_font_lock_face(font), nullptr);
  hb_font_t* shaper = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  // A variation selector would otherwise stay as a blank glyph and raise the count.
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_add_utf8(buffer, emoji.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  // Glyph 0 stands for a missing one, so an unknown emoji and a sequence left in pieces both fail
  // below, once everything is released.
  const unsigned index = count == 1 ? glyphs[0].codepoint : 0;
  hb_buffer_destroy(buffer);
  hb_font_destroy(shaper);
  hb_face_destroy(face);
  cairo_ft_scaled_font_unlock_face(font);
  if (index == 0) fail("'{}' is not one emoji of {}", emoji, kEmojiFont);
  return {index, 0, 0};
}

std::string bake_emoji(const std::string& name, const std::string& emoji, double width,
                       const fs::path& folder) {
  // Cairo's fonts are shared, and a face that is locked for shaping is not safe to draw with.
  static std::mutex font_mutex;
  std::unique_lock lock(font_mutex);

  Canvas ruler(1, 1);
  ruler.set_font(kEmojiFont, CAIRO_FONT_WEIGHT_NORMAL, kNativeSize);
  cairo_glyph_t glyph = glyph_for(cairo_get_scaled_font(ruler.pen()), emoji);
  cairo_text_extents_t box;
  cairo_glyph_extents(ruler.pen(), &glyph, 1, &box);
  if (box.width <= 0 || box.height <= 0) fail("'{}' has no picture", emoji);

  // Keeps the proportions: a box of 120 by 90 at width 2 gets height 2 * 90 / 120 = 1.5.
  const double height = width * box.height / box.width;
  const double scale = pixels_for(width) / box.width;
  Canvas canvas(pixels_for(width), pixels_for(height));
  canvas.set_font(kEmojiFont, CAIRO_FONT_WEIGHT_NORMAL, kNativeSize * scale);
  glyph.x = -box.x_bearing * scale;
  glyph.y = -box.y_bearing * scale;
  cairo_show_glyphs(canvas.pen(), &glyph, 1);
  lock.unlock();
  return write_picture(canvas, {-width / 2, -height / 2, width / 2, height / 2}, name, folder);
}

}  // namespace

std::vector<Job> emoji_jobs(const Source& source) {
  std::vector<Job> jobs;
  for (const Words& line : read_table(source.path())) {
    if (line.size() < 3) fail("'{}' needs a glyph and a size", line[0]);
    const std::string name = source.name_of(line[0]), emoji = line[1], size = line[2];
    jobs.push_back({name, job_key(kMethod, name, emoji + ' ' + size), picture_files(name),
                    [=](const fs::path& folder) {
                      // Checked as the job runs, so that a bad size costs one prop, while a
                      // failure in the loop above loses the whole list.
                      if (to_number(size) <= 0) fail("needs a size above 0");
                      return bake_emoji(name, emoji, to_number(size), folder);
                    }});
  }
  return jobs;
}

}  // namespace gloop::bake
