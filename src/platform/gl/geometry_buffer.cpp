/*
 * Keeps vertices and indices on the GPU and draws ranges of them as triangles. The constructor
 * records the layout and the index buffer in a vertex array, upload() replaces the contents of
 * both buffers, and draw() needs that vertex array bound, by upload() or bind().
 */
#include "platform/gl/geometry_buffer.h"

#include <cstddef>

namespace gloop::gl {
namespace {

void describe_attribute(GLuint location, int size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Only the colour comes as bytes, and it is normalized, so that 255 reaches the shader as 1.
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GeometryBuffer::GeometryBuffer() {
  glBindVertexArray(layout_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
  describe_attribute(0, 4, GL_FLOAT, offsetof(DrawVertex, position));
  describe_attribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  describe_attribute(3, 2, GL_FLOAT, offsetof(DrawVertex, spot));
}

void GeometryBuffer::upload(std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
  // This brings back the index buffer too, which is part of the vertex array. GL_ARRAY_BUFFER is
  // not, so it is bound separately.
  glBindVertexArray(layout_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GeometryBuffer::draw(std::size_t first_index, std::size_t count) const {
  // Mesa's software GL draws many sprites a fifth faster in calls of this size than in one.
  constexpr std::size_t kMostIndices = 170 * 6;
  // 2500 indices go out as 1020, 1020 and 460. The size of a call must stay a multiple of 3, or a
  // triangle would be split between two calls.
  for (std::size_t done = 0; done < count; done += kMostIndices) {
    glDrawElements(GL_TRIANGLES, std::min(count - done, kMostIndices), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>((first_index + done) * sizeof(std::uint32_t)));
  }
}

}  // namespace gloop::gl
