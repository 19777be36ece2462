#include "platform/gl/still_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/bloom_shader.h"

namespace gloop::gl {
namespace {

// Lays a picture of the view's pixels over them, premultiplied. The viewport is the picture's own
// size and its texels are sampled nearest, so each pixel takes its own texel; software GL draws a
// plain sampled picture several times as fast as one that it reads by the pixel's position.
constexpr char kLayOverShader[] = R"glsl(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;

void main() { result = texture(picture, uv); }
)glsl";

// Fewer triangles than this are set up quickly enough.
constexpr std::uint32_t kFewestIndices = 3 * 600;

bool same_viewport(const Viewport& a, const Viewport& b) {
  return a.framebuffer == b.framebuffer && a.left == b.left && a.bottom == b.bottom &&
         a.width == b.width && a.height == b.height;
}

std::span<const std::uint32_t> indices_of(const DrawList& list, const Batch& batch) {
  return std::span(list.indices).subspan(batch.first_index, batch.index_count);
}

}  // namespace

bool StillShapes::keeps(const Batch& batch, bool blended, const Viewport& viewport) {
  const Material& material = batch.material;
  if (material.shine || material.fire || material.masking != Masking::Everywhere ||
      material.clip != kView) {
    return false;
  }
  // Covering the whole view, it can be copied in place of drawn; so much as a pixel of it left
  // undrawn would be copied from the picture's blank pixels. Framebuffer 0 is the window's.
  if (!blended) return batch.covers_view && viewport.framebuffer != 0;
  return material.lit && batch.index_count >= kFewestIndices;
}

bool StillShapes::same(const Kept& kept, const DrawList& list, const Batch& batch, GLuint texture,
                       const Viewport& viewport) {
  if (kept.texture != texture || !(kept.material == batch.material) ||
      !same_viewport(kept.viewport, viewport) || kept.indices.size() != batch.index_count) {
    return false;
  }
  const std::span<const std::uint32_t> indices = indices_of(list, batch);
  const std::uint32_t lowest = std::ranges::min(indices);
  if (lowest + kept.vertices.size() > list.vertices.size()) return false;
  const auto rebased = [&](std::uint32_t index) { return index - lowest; };
  return std::ranges::equal(indices, kept.indices, {}, rebased) &&
         std::ranges::equal(std::span(list.vertices).subspan(lowest, kept.vertices.size()),
                            kept.vertices);
}

void StillShapes::remember(Kept& kept, const DrawList& list, const Batch& batch, GLuint texture,
                           bool blended, const Viewport& viewport) {
  const std::span<const std::uint32_t> indices = indices_of(list, batch);
  const auto [lowest, highest] = std::ranges::minmax(indices);
  kept.indices.assign(indices.begin(), indices.end());
  for (std::uint32_t& index : kept.indices) index -= lowest;
  kept.vertices.assign(list.vertices.begin() + lowest, list.vertices.begin() + highest + 1);
  kept.material = batch.material;
  kept.texture = texture;
  kept.blended = blended;
  kept.viewport = viewport;

  // A pixel of margin, so that every pixel that a triangle touches is inside.
  float left = 1, bottom = 1, right = -1, top = -1;
  for (const DrawVertex& vertex : kept.vertices) {
    const ClipPoint& p = vertex.position;
    if (!(p.w > 0)) {  // behind the camera: keep all of the view
      left = bottom = -1;
      right = top = 1;
      break;
    }
    left = std::min(left, p.x / p.w);
    right = std::max(right, p.x / p.w);
    bottom = std::min(bottom, p.y / p.w);
    top = std::max(top, p.y / p.w);
  }
  const auto column = [&](float x) { return viewport.left + (x + 1) / 2 * viewport.width; };
  const auto row = [&](float y) { return viewport.bottom + (y + 1) / 2 * viewport.height; };
  const auto clamp = [](float pixel, int low, int high) {
    return std::clamp(static_cast<int>(pixel), low, high);
  };
  const int far_right = viewport.left + viewport.width, far_top = viewport.bottom + viewport.height;
  kept.bounds = {clamp(std::floor(column(left)) - 1, viewport.left, far_right),
                 clamp(std::floor(row(bottom)) - 1, viewport.bottom, far_top),
                 clamp(std::ceil(column(right)) + 1, viewport.left, far_right),
                 clamp(std::ceil(row(top)) + 1, viewport.bottom, far_top)};
  kept.holds = false;
}

void StillShapes::draw(const DrawList& list, const Batch& batch, GLuint texture, bool blended,
                       const Viewport& viewport, const std::function<void(const Viewport&)>& draw) {
  if (next_ == kept_.size()) kept_.emplace_back();
  Kept& kept = kept_[next_++];
  if (!same(kept, list, batch, texture, viewport) || kept.blended != blended) {
    remember(kept, list, batch, texture, blended, viewport);
    draw(viewport);
    return;
  }
  const Pixel& bounds = kept.bounds;
  const int width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  if (width <= 0 || height <= 0) return;
  if (!kept.holds) {
    if (!kept.picture || kept.width != width || kept.height != height) {
      kept.picture.emplace(make_color_texture(width, height));
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      kept.width = width;
      kept.height = height;
    }
    // The same pixels of the view, moved to the picture's corner.
    const Viewport inside{kept.picture->framebuffer(), viewport.left - bounds.left,
                          viewport.bottom - bounds.bottom, viewport.width, viewport.height};
    inside.bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(inside);
    kept.holds = true;
  }
  lay_over(kept);
  viewport.bind();
}

void StillShapes::lay_over(const Kept& kept) {
  const Pixel& bounds = kept.bounds;
  const int width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  if (!kept.blended) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.picture->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.viewport.framebuffer);
    glBlitFramebuffer(0, 0, width, height, bounds.left, bounds.bottom, bounds.right, bounds.top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return;
  }
  if (!program_) program_.emplace(kFullScreenVertexShader, kLayOverShader);
  glBindFramebuffer(GL_FRAMEBUFFER, kept.viewport.framebuffer);
  glViewport(bounds.left, bounds.bottom, width, height);
  program_->use();
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, kept.picture->texture());
  GLint vertices = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertices);
  glBindVertexArray(no_vertices_.name());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(static_cast<GLuint>(vertices));
}

}  // namespace gloop::gl
