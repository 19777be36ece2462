/*
 * Keeps a grey picture for each mask layer and patches it to match the stamps wanted now. For each
 * layer, redraw_changes() compares the new list with what the sheet last got, wipes the area of
 * the stamps that went, and has stamp() draw what is needed there and what is new. Stamps combine
 * by maximum, so neither their order nor drawing one twice alters the result, and patching depends
 * on that.
 */
#include "platform/gl/masks.h"

#include "platform/gl/shaders.h"
#include "platform/gl/viewport.h"

namespace gloop::gl {
namespace {

// The part of the view that holds all the stamps.
Rect around(std::span<const MaskStamp> stamps) {
  Rect all = stamps.front().bounds;
  for (const MaskStamp& stamp : stamps) {
    const Rect& bounds = stamp.bounds;
    all = all.including({bounds.left, bounds.bottom}).including({bounds.right, bounds.top});
  }
  constexpr Vec2 kMargin{0.1f, 0.1f};  // for pixels whose middle lies just on the edge
  return Rect::around(all.centre(), all.size() + kMargin).intersect(kView);
}

}  // namespace

void Masks::update(const std::vector<MaskLayer>& layers, int width, int height,
                   const Pictures& pictures) {
  // The textures have the old size. New sheets start with no stamps, and so are drawn in full.
  if (width != width_ || height != height_) clear();
  width_ = width;
  height_ = height;

  // Sheets beyond the last layer are kept with their stamps, so a layer that comes back redraws
  // only its differences.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (i == sheets_.size()) sheets_.push_back({RenderTarget(make_grey_texture(width, height))});
    redraw_changes(sheets_[i], layers[i], pictures);
  }
}

void Masks::redraw_changes(Sheet& sheet, const MaskLayer& wanted, const Pictures& pictures) {
  // Leave out what the two lists share at their fronts and at their backs.
  std::span<const MaskStamp> gone = sheet.stamped, added = wanted;
  // From A B C to A X C, front is 1, B is gone and X is added. When a stamp is only appended,
  // nothing is gone, so nothing is wiped and just that stamp is drawn.
  const std::size_t front = std::ranges::mismatch(gone, added).in1 - gone.begin();
  gone = gone.subspan(front);
  added = added.subspan(front);
  while (!gone.empty() && !added.empty() && gone.back() == added.back()) {
    gone = gone.first(gone.size() - 1);
    added = added.first(added.size() - 1);
  }
  if (gone.empty() && added.empty()) return;

  const Viewport viewport{sheet.target.framebuffer(), 0, 0, width_, height_};
  viewport.bind();
  // A maximum cannot take a stamp away, so its area is cleared and built up again. A sheet without
  // stamps is cleared whole, whatever its texture held.
  if (sheet.stamped.empty() || !gone.empty()) {
    const Rect wiped = sheet.stamped.empty() ? kView : around(gone);
    viewport.scissor(wiped);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    MaskLayer harmed;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      // Stamps that stay but reach into the wiped area lost a part there. The added ones are left
      // out, as they are drawn below without the scissor, which would cut them off at its edge.
      const bool is_added = i >= front && i < front + added.size();
      if (!is_added && !wanted[i].bounds.intersect(wiped).empty()) harmed.push_back(wanted[i]);
    }
    stamp(harmed, pictures);
    glDisable(GL_SCISSOR_TEST);
  }
  stamp(added, pictures);
  sheet.stamped = wanted;
  sheet.bounds = around(wanted);
}

void Masks::stamp(std::span<const MaskStamp> stamps, const Pictures& pictures) {
  constexpr Vec2 kCornerUv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  constexpr int kIndicesPerStamp = 6;

  if (stamps.empty()) return;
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
  // Where soft edges of 0.3 and 0.8 overlap, the result is 0.8.
  glBlendEquation(GL_MAX);
  // Neighbours with the same picture share one draw: for A A B these are 12 indices from 0, then 6
  // from 12.
  for (std::size_t first = 0, end = 0; first < stamps.size(); first = end) {
    const Sprite picture = stamps[first].picture;
    while (end < stamps.size() && stamps[end].picture == picture) ++end;
    glBindTexture(GL_TEXTURE_2D, pictures.texture({picture, width_ / kView.width()}));
    geometry_.draw(first * kIndicesPerStamp, (end - first) * kIndicesPerStamp);
  }
  // Darkroom::blit() sets only the blend function and counts on its terms being added.
  glBlendEquation(GL_FUNC_ADD);
}

}  // namespace gloop::gl
