#pragma once

#include <deque>
#include <map>

#include "engine/draw/image_effect.h"
#include "platform/gl/program.h"
#include "platform/gl/texture.h"
#include "platform/gl/viewport.h"

namespace gloop::gl {

// Runs the full-screen passes of an ImageEffect. Its pictures are kept from frame to frame.
class Darkroom : public ImagePasses {
 public:
  // Gives the place to draw the scene into, in place of `screen`.
  Viewport begin(const Viewport& screen);
  // Has the effect bring what was drawn there to the screen.
  void develop(ImageEffect& effect);
  void free_pictures() { pictures_.clear(); }

  Image take_temporary(int width, int height) override;
  void release(Image temporary) override { pictures_.at(temporary.id).taken = false; }
  void blit(Image source, Image target, const ImageMaterial& material, int pass) override;

 private:
  struct Picture {
    RenderTarget target;
    int width, height;
    bool taken = false;
  };
  Viewport viewport_of(Image image) const;
  // Pixel for pixel; the two are of one size.
  void copy(Image source, Image target);
  const Program& program_for(int pass, bool off_fast_path);

  Viewport screen_;
  Image scene_;
  std::deque<Picture> pictures_;     // by Image::id
  std::map<int, Program> programs_;  // by twice the pass, and one more if off the fast path
  VertexArray no_vertices_;
};

}  // namespace gloop::gl
