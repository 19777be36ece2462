#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/assets.h"
#include "platform/gl/handle.h"
#include "platform/gl/outline.h"

namespace gloop::gl {

// The baked pictures that are on the GPU. Each is kept in several sizes as separate textures:
// choosing one for a whole batch is far cheaper in software GL than a mipmap filter.
class Pictures {
 public:
  // A picture, and the pixels that one unit of it covers on the screen.
  struct Use {
    Sprite picture;
    float density;
  };

  Pictures();

  // The pixels to a view unit. Pictures are loaded at least as fine as this calls for.
  void set_view_density(float density) { view_density_ = density; }
  // Loads what is missing or too coarse, on several threads. A file that cannot be read is logged
  // and draws nothing.
  void load(std::span<const Use> uses);
  void free_all_but(std::span<const Use> uses);

  // For loaded pictures. The empty Sprite is plain white.
  GLuint texture(Use use) const;
  bool opaque(Sprite picture) const;
  const Outline& outline(Sprite picture) const;

 private:
  struct Entry {
    float density = 0;                     // of the finest size
    std::vector<Texture> sizes;            // each half as wide as the one before
    std::shared_ptr<const Pixels> source;  // of a picture made at run time
    Outline outline;
    bool opaque = false;
    bool lasting = false;  // the font: most scenes use it, and it is slow to load
  };
  float file_density(Use use) const;

  float view_density_ = 0;
  std::map<int, Entry> entries_;  // by Sprite::id()
};

}  // namespace gloop::gl
