/*
 * Ties a soft body's component to its simulation. on_enable() has Space2D make the Jelly and
 * on_disable() hands it back; in between, queries, pointer events and the deformed drawing go
 * through it. Queries made while the body isn't running answer with zero, false or an empty value.
 * Each frame on_frame() first ends a grab that may no longer last, then passes the jelly's squash
 * to the face and its landing speed to the callback.
 */
#include "engine/physics/soft_body.h"

#include "engine/core/input.h"
#include "engine/core/roster.h"
#include "engine/draw/camera.h"
#include "engine/physics/space_2d.h"

namespace gloop {
namespace {

constexpr int kCells = 16;  // of the mesh, each way

}  // namespace

SoftBody::SoftBody(Sprite shown, Outline edge, int sorting_order)
    : picture(shown), outline_(std::move(edge)) {
  if (outline_.size() < 3) throw StepFailure("the outline of a soft body needs three corners");
  order = sorting_order;
}

bool SoftBody::held() const { return running() && jelly_->held(); }
Vec2 SoftBody::velocity() const { return running() ? jelly_->velocity() : Vec2{}; }

void SoftBody::add_velocity(Vec2 change) {
  if (running()) jelly_->add_velocity(change);
}

std::vector<Vec2> SoftBody::ring() const { return running() ? jelly_->shown() : Outline{}; }

bool SoftBody::contains(Vec2 point) const { return running() && jelly_->figure().contains(point); }
Rect SoftBody::bounds() const { return running() ? jelly_->figure().bounds() : Rect{}; }

void SoftBody::draw(Painter& painter) const {
  if (!picture) return;
  const Rect area = picture.bounds();
  if (!running() || !jelly_->formed()) {
    painter.quad(picture, object().placement(), area, color);
    return;
  }

  std::vector<Vec2> grid;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      const Vec2 uv = Vec2{static_cast<float>(column), static_cast<float>(row)} / kCells;
      grid.push_back({blend(area.left, area.right, uv.x), blend(area.top, area.bottom, uv.y)});
      vertices.push_back({{}, uv, color});
      // The last row and column add vertices but begin no cell, since a cell reaches one vertex
      // further each way.
      if (row == kCells || column == kCells) continue;
      // Two triangles for each cell, with 17 vertices to a row: the first cell uses 0, 1, 17 and
      // 1, 18, 17. The 289 vertices fit 16-bit indices.
      for (const int corner : {0, 1, kCells + 1, 1, kCells + 2, kCells + 1}) {
        indices.push_back(static_cast<std::uint16_t>(row * (kCells + 1) + column + corner));
      }
    }
  }
  jelly_->carry(grid);
  const float z = object().position().z;
  for (std::size_t i = 0; i < grid.size(); ++i) vertices[i].position = {grid[i].x, grid[i].y, z};
  painter.triangles(picture, vertices, indices);
}

std::optional<Rect> SoftBody::visible_area() const {
  if (!picture || color.a <= 0) return std::nullopt;
  return picture.bounds();
}

void SoftBody::on_enable() {
  Roster<FlatShape>::get().join(*this);
  jelly_ = &Space2D::get().add(*this);
}

void SoftBody::on_disable() {
  Roster<FlatShape>::get().leave(*this);
  Space2D::get().remove(*jelly_);
}

void SoftBody::on_frame() {
  // This also ends a grab when `grabbable` is switched off in the middle of a drag.
  if (!grabbable || !pointer().held) jelly_->let_go();
  const Vec2 squash = jelly_->show(frame_time());
  if (face) face.set_scale({squash.x, squash.y, 1});
  // The landing is taken every frame, whether or not a callback is set.
  if (const float speed = jelly_->take_landing(); speed > 0 && on_landing) {
    on_landing(object(), speed);
  }
}

void SoftBody::on_pointer_down() {
  if (grabbable) jelly_->grab(pointer_in_plane());
}

void SoftBody::on_pointer_drag() { jelly_->drag(pointer_in_plane()); }
void SoftBody::on_pointer_up() { jelly_->let_go(); }

Vec2 SoftBody::pointer_in_plane() const {
  return pointer_in_world(camera().to_view(object().position()).z).xy();
}

}  // namespace gloop
