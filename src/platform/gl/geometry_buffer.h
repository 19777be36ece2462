#pragma once

#include <span>

#include "engine/draw/draw_list.h"
#include "platform/gl/handle.h"

namespace gloop::gl {

// Triangles of DrawVertex on the GPU, laid out as kSpriteVertexShader takes them.
class GeometryBuffer {
 public:
  GeometryBuffer();

  // Also binds it for draw().
  void upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
  void bind() const { glBindVertexArray(layout_.name()); }
  void draw(std::size_t first_index, std::size_t count) const;

 private:
  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
};

}  // namespace gloop::gl
