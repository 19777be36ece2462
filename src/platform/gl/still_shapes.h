#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/gl/program.h"
#include "platform/gl/texture.h"
#include "platform/gl/viewport.h"

namespace gloop::gl {

// Keeps the pixels of large batches that stand still. Software GL spends a few milliseconds a frame
// setting up the thousands of small triangles of a soft ball, and about one drawing a backdrop
// over the whole view. Once such a batch has come twice the same, it is drawn once into a picture
// of its own, and that picture stands in for it for as long as the batch stays the same: a lit
// mesh's is laid over the view, and a backdrop's, which is opaque all over the view, is copied.
// Only into a picture of ours, such as the one under a glow: software GL copies into the window's
// own framebuffer so slowly that drawing the backdrop costs less.
// Drawing over transparent pixels and laying them over the view gives what drawing the triangles
// there gives, within the rounding of a byte; a copy gives it exactly.
class StillShapes {
 public:
  // Whether `batch` may be kept: it shows everywhere, does not change with the time, and is a
  // blended lit mesh of many triangles, or an opaque backdrop drawn into a picture of ours.
  static bool keeps(const Batch& batch, bool blended, const Viewport& viewport);

  // Call before the batches of a frame.
  void begin_frame() { next_ = 0; }
  // Draws the batch that the frame takes next of those that keeps() takes, through `draw` or from
  // its kept picture. `draw` draws the batch's triangles into the viewport that it is given, with
  // the blending set for them.
  void draw(const DrawList& list, const Batch& batch, GLuint texture, bool blended,
            const Viewport& viewport, const std::function<void(const Viewport&)>& draw);
  // Call after the batches of a frame: lets go of what it no longer draws.
  void end_frame() { kept_.resize(next_); }

 private:
  struct Pixel {
    int left = 0, bottom = 0, right = 0, top = 0;  // in the framebuffer, the right and top outside
    bool operator==(const Pixel&) const = default;
  };
  struct Kept {
    // What the batch was the last time, as the frame saw it.
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    Material material;
    GLuint texture = 0;
    bool blended = true;
    Viewport viewport;
    Pixel bounds;
    std::optional<RenderTarget> picture;  // kept for the next time that the batch stands still
    int width = 0, height = 0;            // of the picture
    bool holds = false;                   // the picture holds the batch, which came twice the same
  };

  static bool same(const Kept& kept, const DrawList& list, const Batch& batch, GLuint texture,
                   const Viewport& viewport);
  static void remember(Kept& kept, const DrawList& list, const Batch& batch, GLuint texture,
                       bool blended, const Viewport& viewport);
  void lay_over(const Kept& kept);

  std::vector<Kept> kept_;  // in the order of the frame's batches
  std::size_t next_ = 0;
  std::optional<Program> program_;
  VertexArray no_vertices_;
};

}  // namespace gloop::gl
