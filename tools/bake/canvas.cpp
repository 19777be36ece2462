/*
 * Draws pictures with cairo and writes them as PNG files, each at full and at half size. Cairo
 * keeps colours multiplied by their alpha, which PNG does not, so write_png converts every pixel
 * on the way out. pixels_for gives even sides, on which the exact halving depends. A failure on
 * the way, such as a font that is not installed or a file that cannot be written, goes to fail().
 */
#include "canvas.h"

#include <fontconfig/fontconfig.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace gloop::bake {
namespace {

constexpr int kLargestSide = 8192;  // pixels

uint32_t alpha_of(uint32_t pixel) { return pixel >> 24; }

bool is_installed(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcFontSet* fonts = FcFontList(nullptr, pattern, nullptr);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  return found;
}

// The most opaque of a pixel and its eight neighbours.
uint32_t strongest_near(const uint32_t* pixels, int width, int height, int x, int y) {
  uint32_t strongest = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
      // Alpha is the top byte, so comparing whole pixels ranks them by alpha first.
      strongest = std::max(strongest, pixels[row * width + column]);
    }
  }
  return strongest;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pen_(nullptr, cairo_destroy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  pen_.reset(cairo_create(surface));
  // The pen holds its own reference, so the surface lives as long as the pen. If the surface could
  // not be made, the pen carries the error, and one check of its status covers both.
  cairo_surface_destroy(surface);
  if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS)
    fail("cannot draw {} x {} pixels", width, height);
}

void Canvas::set_font(const char* family, cairo_font_weight_t weight, double pixels_per_em) {
  // Checked by hand because cairo would quietly draw with some other font.
  if (!is_installed(family)) fail("the font {} is not installed", family);
  cairo_select_font_face(pen(), family, CAIRO_FONT_SLANT_NORMAL, weight);
  cairo_set_font_size(pen(), pixels_per_em);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Without hinting, glyphs and their spacing are not pulled to whole pixels, so text keeps its
  // proportions at any size.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(pen(), options);
  cairo_font_options_destroy(options);
}

uint32_t* Canvas::pixels() const {
  cairo_surface_t* surface = cairo_get_target(pen());
  // Drawing may still be pending, and must reach the memory before it is read. The pointer belongs
  // to the surface and must not outlive the canvas. Rows of this format have no padding, so y *
  // width + x finds a pixel.
  cairo_surface_flush(surface);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

Canvas Canvas::halved() const {
  Canvas half(width_ / 2, height_ / 2);
  cairo_scale(half.pen(), 0.5, 0.5);
  cairo_set_source_surface(half.pen(), cairo_get_target(pen()), 0, 0);
  // The filter belongs to the source pattern, so it can only be set once the source is. At half
  // scale each new pixel falls on the corner where four old ones meet, and becomes their average.
  cairo_pattern_set_filter(cairo_get_source(half.pen()), CAIRO_FILTER_BILINEAR);
  cairo_paint(half.pen());
  return half;
}

void Canvas::write_png(const fs::path& path) const {
  const uint32_t* const source = pixels();
  const size_t count = static_cast<size_t>(width_) * height_;
  // A picture with no see-through pixel is written without an alpha channel, in three bytes a
  // pixel.
  const bool opaque =
      std::all_of(source, source + count, [](auto p) { return alpha_of(p) == 255; });

  std::vector<uint8_t> bytes(count * (opaque ? 3 : 4));
  uint8_t* out = bytes.data();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const uint32_t pixel = source[y * width_ + x];
      // A clear pixel takes its neighbour's colour, or filtering would draw a dark fringe.
      const uint32_t colour = pixel ? pixel : strongest_near(source, width_, height_, x, y);
      const uint32_t alpha = alpha_of(colour);
      for (int shift : {16, 8, 0}) {
        uint32_t channel = colour >> shift & 255;
        // Divides the alpha out again, rounding to the nearest: a channel of 64 at alpha 128 gives
        // (64 * 255 + 64) / 128 = 128. Alpha 0 must be passed over, as it would divide by zero.
        if (alpha != 0 && alpha != 255)
          channel = std::min((channel * 255 + alpha / 2) / alpha, 255u);
        *out++ = static_cast<uint8_t>(channel);
      }
      // The alpha is the pixel's own, not the neighbour's, so a clear pixel stays clear whatever
      // colour it has borrowed.
      if (!opaque) *out++ = static_cast<uint8_t>(alpha_of(pixel));
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows follow each other without gaps.
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    fail("cannot write {}: {}", path.string(), image.message);
  }
}

int pixels_for(double units) {
  // Rounds to an even number of at least 2, so the half-size picture has whole sides and at least
  // one pixel. A product of 101 gives 2 * round(50.5) = 102, and 0 gives 2.
  const double pixels = 2 * std::max(1.0, std::round(units * kPixelsPerUnit / 2));
  if (pixels > kLargestSide) fail("{} world units are too large for a picture", units);
  return static_cast<int>(pixels);
}

// The full size comes first and the half size second; write_picture relies on this order.
Words picture_files(const std::string& name) { return {name + ".png", name + "@1x.png"}; }

std::string write_picture(const Canvas& canvas, const Bounds& bounds, const std::string& name,
                          const fs::path& folder) {
  const Words files = picture_files(name);
  canvas.write_png(folder / files[0]);
  canvas.halved().write_png(folder / files[1]);
  return fmt::format("picture\t{}\t{:g}\t{:g}\t{:g}\t{:g}\n", name, bounds.left, bounds.bottom,
                     bounds.right, bounds.top);
}

}  // namespace gloop::bake
