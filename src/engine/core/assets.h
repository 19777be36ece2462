#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

struct Pixels;

// A baked picture. Naming one that does not exist is a step failure.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);

  explicit operator bool() const { return id_ >= 0; }
  bool operator==(const Sprite&) const = default;
  int id() const { return id_; }  // dense, from 0; -1 for no picture
  const std::string& name() const;
  Rect bounds() const;  // around the pivot, in world units
  // Set only for a picture from catalog::define_picture(), which has no file.
  std::shared_ptr<const Pixels> pixels() const;

 private:
  int id_ = -1;
};

// A baked sound. Naming one that does not exist is a step failure.
class Sound {
 public:
  Sound() = default;
  explicit Sound(std::string_view name);

  explicit operator bool() const { return id_ >= 0; }
  bool operator==(const Sound&) const = default;
  int id() const { return id_; }
  const std::string& name() const;
  float length() const;  // seconds

 private:
  int id_ = -1;
};

// One of the common sounds in assets/sounds/.
Sound sfx(std::string_view name);

// A folder of assets:  constexpr Folder art{"edible/pan"};  art("lid");  art("candy", "pink");
struct Folder {
  std::string_view path;

  Sprite operator()(std::string_view name) const;
  Sprite operator()(std::string_view name, std::string_view variant) const;
  Sound sound(std::string_view name) const;

  // One picture for each of `variants`, in their order.
  template <class Names>
  std::vector<Sprite> variants(std::string_view name, const Names& variants) const {
    std::vector<Sprite> pictures;
    for (const auto& variant : variants) pictures.push_back((*this)(name, variant));
    return pictures;
  }
};

struct Glyph {
  float advance = 0;  // ems
  Rect bounds;        // ems, from the pen on the baseline
  Rect cell;          // in the font pictures: left and right are U, top and bottom are V
};

// The list of baked assets, read once for the process.
namespace catalog {

// Throws std::runtime_error if the folder holds no readable catalog.
void open(const std::string& folder);
const std::string& folder();
// A character that the font lacks gives its replacement box.
const Glyph& glyph(char32_t character);

// A picture made at run time. Defining a name again replaces its picture wherever it shows.
Sprite define_picture(const std::string& name, Pixels pixels, Rect bounds);

// What has been named since the last call, so that a scene's assets can be loaded before it shows.
std::vector<Sprite> take_named_sprites();
std::vector<Sound> take_named_sounds();

}  // namespace catalog

}  // namespace gloop
