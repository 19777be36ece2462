#pragma once

#include <deque>
#include <future>
#include <map>
#include <span>
#include <vector>

#include "engine/core/assets.h"
#include "platform/gl/bitmap.h"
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
  // Has what is missing or too coarse decoded in the background, for load_some() to take up. A
  // picture that is drawn first is loaded at once, as fine as both uses call for.
  void load_later(std::span<const Use> uses);
  // Decodes a picture that is likely to be wanted at its finest, and keeps it until a use asks
  // for just that.
  void decode_ahead(Sprite picture);
  // Takes up the pictures decoded in the background, for about `milliseconds`, and starts more.
  void load_some(double milliseconds);
  // How many are waiting to be taken up.
  std::size_t waiting() const { return waiting_.size(); }
  // Also forgets the waiting pictures that are not among `uses`.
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
  struct Decoded {
    std::vector<Bitmap> sizes;
    Outline outline;
  };
  // A picture to be loaded in the background, and its decoding once it has begun.
  struct Waiting {
    Sprite picture;
    float density;
    std::future<Decoded> decoded;
  };
  float file_density(Use use) const;
  bool loaded(Sprite picture, float density) const;
  // Starts decoding on a thread of its own.
  static std::future<Decoded> decode(Sprite picture, float density);
  void install(Sprite picture, std::future<Decoded>& decoded);
  void begin_decoding();

  float view_density_ = 0;
  std::map<int, Entry> entries_;                 // by Sprite::id()
  std::deque<Waiting> waiting_;                  // in the order asked for
  std::vector<Waiting> spares_;                  // from decode_ahead()
  std::vector<std::future<Decoded>> abandoned_;  // decodings that nobody waits for any more
};

}  // namespace gloop::gl
