#include "engine/draw/batcher.h"

#include <limits>

namespace gloop {
namespace {

constexpr int kGridCells = 12;    // each way
constexpr float kSlack = 0.002f;  // view units: well under half a pixel
// Square view units. Upright batches draw faster, so one this large takes in nothing slanted.
constexpr float kWorthKeepingUpright = 5;

std::array<std::uint8_t, 4> premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const auto byte = [alpha](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

DrawVertex between(const DrawVertex& a, const DrawVertex& b, float t) {
  const ClipPoint &p = a.position, &q = b.position;
  DrawVertex result{
      {blend(p.x, q.x, t), blend(p.y, q.y, t), blend(p.z, q.z, t), blend(p.w, q.w, t)},
      blend(a.uv, b.uv, t)};
  for (int i = 0; i < 4; ++i) {
    result.color[i] = static_cast<std::uint8_t>(blend<float>(a.color[i], b.color[i], t) + 0.5f);
  }
  return result;
}

// In view units. What reaches behind the camera may show anywhere.
Rect extent(std::span<const DrawVertex> vertices) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{kFar, kFar, -kFar, -kFar};
  for (const DrawVertex& vertex : vertices) {
    if (vertex.position.w <= 0) return kView;
    bounds = bounds.including(vertex.position.in_view());
  }
  return bounds;
}

// Whether these are the corners of an upright rectangle around the whole view.
bool is_backdrop(std::span<const DrawVertex> vertices) {
  unsigned corners = 0;
  for (const DrawVertex& vertex : vertices) {
    const Vec2 point = vertex.position.in_view();
    if (vertex.position.w <= 0 || std::abs(point.x) < kView.right - kSlack ||
        std::abs(point.y) < kView.top - kSlack) {
      return false;
    }
    corners |= 1u << ((point.x > 0) + 2 * (point.y > 0));
  }
  return corners == 0b1111;
}

// A quad that faces a perspective camera has the same depth at its four corners. Dividing it out
// changes nothing that shows, and lets the quad pass for the upright rectangle that it is, which
// the software rasteriser draws several times as fast.
void flatten_if_facing(std::span<DrawVertex> quad) {
  constexpr float kSameDepth = 1e-5f;  // relative
  constexpr float kSameEdge = 1e-5f;   // clip units: a two-hundredth of a pixel across the view
  const float w = quad[0].position.w;
  if (w <= 0 || w == 1) return;
  for (const DrawVertex& vertex : quad) {
    if (std::abs(vertex.position.w - w) > kSameDepth * w) return;
  }
  for (DrawVertex& vertex : quad) {
    ClipPoint& p = vertex.position;
    p = {p.x / p.w, p.y / p.w, p.z / p.w, 1};
  }
  ClipPoint &a = quad[0].position, &b = quad[1].position;
  ClipPoint &c = quad[2].position, &d = quad[3].position;
  const auto near = [](float p, float q) { return std::abs(p - q) <= kSameEdge; };
  if (near(a.y, b.y) && near(b.x, c.x) && near(c.y, d.y) && near(d.x, a.x)) {
    b.y = a.y;
    c.x = b.x;
    d.y = c.y;
    a.x = d.x;
  }
}

// Whether these corners, in the order of Painter::quad(), stand square to the view.
bool is_upright(std::span<const DrawVertex> quad) {
  const ClipPoint &a = quad[0].position, &b = quad[1].position;
  const ClipPoint &c = quad[2].position, &d = quad[3].position;
  return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.w == b.w && a.w == c.w;
}

// Whether these corners carry a whole picture, undistorted and in one colour.
bool is_whole_sprite(std::span<const Vertex> quad) {
  constexpr Vec2 kCornerUv[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const Vec3 warp = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
  return std::ranges::equal(quad, kCornerUv, {}, &Vertex::uv) && warp.dot(warp) < kSlack * kSlack &&
         std::ranges::count(quad, quad[0].color, &Vertex::color) == 4;
}

// View units to a unit of the picture, by the areas that one triangle has in each.
float magnification(Sprite picture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
    return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
  };
  const Rect bounds = picture.bounds();
  const float in_picture = area(a.uv, b.uv, c.uv) * bounds.width() * bounds.height();
  const float in_view = area(a.position.in_view(), b.position.in_view(), c.position.in_view());
  return in_picture > 0 && in_view > 0 ? std::sqrt(in_view / in_picture) : 1;
}

}  // namespace

void Batcher::begin(const Material& material, const Projection& projection, bool bends,
                    bool own_batch) {
  material_ = material;
  projection_ = &projection;
  bends_ = bends;
  new_batch_ = own_batch;
}

void Batcher::triangles(Sprite picture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices) {
  if (indices.size() < 3) return;
  if (std::ranges::max(indices) >= vertices.size()) throw StepFailure("a triangle lacks a vertex");

  const std::size_t first = list_.vertices.size();
  bool shows = false, tinted = false, translucent = false;
  Color color = kWhite;
  std::array<std::uint8_t, 4> bytes{255, 255, 255, 255};
  for (const Vertex& vertex : vertices) {
    if (vertex.color != color) {
      color = vertex.color;
      bytes = premultiplied(color);
      tinted = true;
    }
    shows |= bytes[3] > 0;
    translucent |= bytes[3] < 255;
    list_.vertices.push_back({(*projection_)(vertex.position), vertex.uv, bytes, vertex.slope});
  }
  const bool is_quad = vertices.size() == 4 && indices.size() == 6;
  if (is_quad && !bends_) flatten_if_facing(std::span(list_.vertices).subspan(first));
  const std::span<const DrawVertex> added = std::span(list_.vertices).subspan(first);
  const Rect seen = extent(added).intersect(material_.clip);
  if (!shows || seen.empty()) {
    list_.vertices.resize(first);
    return;
  }

  const bool is_flat_quad = is_quad && !bends_ && indices.front() == 0;
  const bool upright = is_flat_quad && is_upright(added);
  Batch& batch = batch_for(picture, upright);
  const auto& first_color = batch.index_count > 0 ? list_.vertices[first - 1].color : bytes;
  batch.one_color &=
      std::ranges::count(added, first_color, &DrawVertex::color) == std::ssize(added);
  batch.upright &= upright;
  batch.whole_sprites &= is_flat_quad && is_whole_sprite(vertices);
  batch.area += seen.width() * seen.height();
  batch.tinted |= tinted;
  batch.translucent |= translucent || material_.masking != Masking::Everywhere;
  batch.covers_view |= is_quad && !bends_ && material_.clip == kView && is_backdrop(added);
  if (picture && material_.lit) {
    // No one triangle speaks for a curved surface.
    batch.magnification = extent(added).width() / picture.bounds().width();
  } else if (picture) {
    batch.magnification =
        std::max(batch.magnification,
                 magnification(picture, added[indices[0]], added[indices[1]], added[indices[2]]));
  }
  if (!(bends_ && is_quad && append_grid(first))) {
    for (std::uint16_t index : indices.first(indices.size() / 3 * 3)) {
      list_.indices.push_back(first + index);
    }
  }
  batch.index_count = list_.indices.size() - batch.first_index;
}

Batch& Batcher::batch_for(Sprite picture, bool upright) {
  material_.picture = picture;
  const auto suits = [&](const Batch& batch) {
    const bool spoils = batch.upright && !upright && batch.area >= kWorthKeepingUpright;
    return batch.material == material_ && !spoils;
  };
  if (new_batch_ || list_.batches.empty() || !suits(list_.batches.back())) {
    list_.batches.push_back({material_, static_cast<std::uint32_t>(list_.indices.size())});
    new_batch_ = false;
  }
  return list_.batches.back();
}

// Replaces the last four vertices by a grid, if they are the corners of a part of a picture.
bool Batcher::append_grid(std::size_t first_vertex) {
  const std::span<const DrawVertex> quad = std::span(list_.vertices).subspan(first_vertex);
  const Vec2 middle = (quad[0].uv + quad[1].uv + quad[2].uv + quad[3].uv) / 4;
  std::array<DrawVertex, 4> corners;
  unsigned found = 0;
  for (const DrawVertex& vertex : quad) {
    const int corner = (vertex.uv.x > middle.x) + 2 * (vertex.uv.y > middle.y);
    corners[corner] = vertex;
    found |= 1u << corner;
  }
  if (found != 0b1111) return false;

  list_.vertices.resize(first_vertex);
  for (int row = 0; row <= kGridCells; ++row) {
    const float down = static_cast<float>(row) / kGridCells;
    const DrawVertex left = between(corners[0], corners[2], down);
    const DrawVertex right = between(corners[1], corners[3], down);
    for (int column = 0; column <= kGridCells; ++column) {
      const std::uint32_t here = list_.vertices.size(), above = here - (kGridCells + 1);
      list_.vertices.push_back(between(left, right, static_cast<float>(column) / kGridCells));
      if (row == 0 || column == 0) continue;
      list_.indices.insert(list_.indices.end(),
                           {above - 1, above, here, above - 1, here, here - 1});
    }
  }
  return true;
}

}  // namespace gloop
