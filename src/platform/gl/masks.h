#pragma once

#include <optional>
#include <vector>

#include "platform/gl/geometry_buffer.h"
#include "platform/gl/pictures.h"
#include "platform/gl/program.h"
#include "platform/gl/texture.h"

namespace gloop::gl {

// Each layer of sprite masks as a grey picture of the view. The pictures are kept from frame to
// frame and only what changed is drawn again, so a child can paint with thousands of masks.
class Masks {
 public:
  // The pictures of the stamps must be loaded. Leaves another framebuffer and viewport set.
  void update(const std::vector<MaskLayer>& layers, int width, int height,
              const Pictures& pictures);
  void clear() { sheets_.clear(); }

  GLuint texture(int layer) const { return sheets_[layer].target.texture(); }
  // The part of the view outside of which the layer is blank.
  Rect bounds(int layer) const { return sheets_[layer].bounds; }

 private:
  struct Sheet {
    RenderTarget target;
    MaskLayer stamped;
    Rect bounds;
  };
  void redraw_changes(Sheet& sheet, const MaskLayer& wanted, const Pictures& pictures);
  void stamp(std::span<const MaskStamp> stamps, const Pictures& pictures);

  std::vector<Sheet> sheets_;
  int width_ = 0, height_ = 0;
  std::optional<Program> program_;  // built on first use
  GeometryBuffer geometry_;
};

}  // namespace gloop::gl
