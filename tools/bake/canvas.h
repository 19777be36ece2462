// A Cairo picture in memory, and the form in which pictures are baked.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "text.h"

namespace gloop::bake {

inline constexpr double kPixelsPerUnit = 200;
inline constexpr char kTextFont[] = "Quicksand";

class Canvas {
 public:
  Canvas(int width, int height);  // transparent

  cairo_t* pen() const { return pen_.get(); }

  // Fails when the family is not installed, where Cairo would quietly take another.
  void set_font(const char* family, cairo_font_weight_t weight, double pixels_per_em);

  // Half as wide and high, each pixel the mean of four.
  Canvas halved() const;

  // With straight alpha, or with none when every pixel is opaque.
  void write_png(const fs::path& path) const;

 private:
  uint32_t* pixels() const;  // premultiplied ARGB, top row first

  int width_;
  int height_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

// Around the pivot, in world units, y up.
struct Bounds {
  double left, bottom, right, top;
};

// An even number of pixels, so that the small picture is exactly half of the large one.
int pixels_for(double units);

// The files of the picture `name`: at full and at half resolution.
Words picture_files(const std::string& name);

// Writes those files below `folder` and returns the picture's catalog line.
std::string write_picture(const Canvas& canvas, const Bounds& bounds, const std::string& name,
                          const fs::path& folder);

}  // namespace gloop::bake
