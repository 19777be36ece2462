#include "platform/gl/masks.h"

#include "platform/gl/shaders.h"

namespace gloop::gl {

void Masks::update(const std::vector<MaskLayer>& layers, int width, int height,
                   const Pictures& pictures) {
  if (width != width_ || height != height_) clear();
  width_ = width;
  height_ = height;

  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (i == sheets_.size()) sheets_.push_back({RenderTarget(make_grey_texture(width, height))});
    const MaskLayer& wanted = layers[i];
    MaskLayer& stamped = sheets_[i].stamped;
    if (std::ranges::mismatch(stamped, wanted).in1 != stamped.end()) stamped.clear();
    if (stamped.size() == wanted.size()) continue;

    glBindFramebuffer(GL_FRAMEBUFFER, sheets_[i].target.framebuffer());
    glViewport(0, 0, width, height);
    if (stamped.empty()) {
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto added = std::span(wanted).subspan(stamped.size());
    stamp(added, pictures);
    stamped.insert(stamped.end(), added.begin(), added.end());
  }
}

void Masks::stamp(std::span<const MaskStamp> stamps, const Pictures& pictures) {
  constexpr Vec2 kCornerUv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  constexpr int kIndicesPerStamp = 6;

  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const MaskStamp& stamp : stamps) {
    for (std::uint32_t corner : {0, 1, 3, 0, 3, 2}) indices.push_back(vertices.size() + corner);
    for (int i = 0; i < 4; ++i) {
      vertices.push_back({stamp.corners[i], kCornerUv[i], {}, {stamp.cutoff, 0}});
    }
  }
  geometry_.upload(vertices, indices);

  if (!program_) program_.emplace(kSpriteVertexShader, kMaskFragmentShader);
  program_->use();
  glEnable(GL_BLEND);
  glBlendEquation(GL_MAX);
  for (std::size_t first = 0, end = 0; first < stamps.size(); first = end) {
    const Sprite picture = stamps[first].picture;
    while (end < stamps.size() && stamps[end].picture == picture) ++end;
    glBindTexture(GL_TEXTURE_2D, pictures.texture({picture, width_ / kView.width()}));
    geometry_.draw(first * kIndicesPerStamp, (end - first) * kIndicesPerStamp);
  }
  glBlendEquation(GL_FUNC_ADD);
}

}  // namespace gloop::gl
