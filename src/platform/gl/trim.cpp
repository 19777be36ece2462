#include "platform/gl/trim.h"

#include <span>

namespace gloop::gl {
namespace {

constexpr std::size_t kIndicesPerQuad = 6;
// Square view units. On a smaller sprite, more triangles cost more than they save.
constexpr float kSmallestToTrim = 0.5f;

// Appends the vertices that lie at `points` of a sprite's picture, and triangles between them.
void append_polygon(std::span<const Vec2> points, std::uint32_t sprite,
                    std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices) {
  const DrawVertex origin = vertices[sprite + 3], right = vertices[sprite + 2],
                   below = vertices[sprite];
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vec2 uv : points) {
    const auto mix = [uv](auto o, auto r, auto b) { return o + (r - o) * uv.x + (b - o) * uv.y; };
    const ClipPoint &o = origin.position, &r = right.position, &b = below.position;
    vertices.push_back(
        {{mix(o.x, r.x, b.x), mix(o.y, r.y, b.y), mix(o.z, r.z, b.z), mix(o.w, r.w, b.w)},
         uv,
         origin.color,
         mix(origin.spot, right.spot, below.spot)});
  }
  for (std::uint32_t i = 2; i < points.size(); ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
}

}  // namespace

void trim_margins(DrawList& list, const Pictures& pictures) {
  std::vector<std::uint32_t> trimmed;
  trimmed.reserve(list.indices.size());
  for (Batch& batch : list.batches) {
    const auto whole = std::span(list.indices).subspan(batch.first_index, batch.index_count);
    const std::size_t sprites = whole.size() / kIndicesPerQuad;
    batch.first_index = trimmed.size();
    if (batch.whole_sprites && batch.area >= kSmallestToTrim * sprites &&
        !pictures.opaque(batch.material.picture)) {
      // A rectangle stays one, or it would leave the fast path.
      const Outline& outline = pictures.outline(batch.material.picture);
      const auto points = batch.upright ? std::span<const Vec2>(outline.box) : outline.octagon;
      for (std::size_t i = 0; i < sprites; ++i) {
        append_polygon(points, whole[i * kIndicesPerQuad], list.vertices, trimmed);
      }
    } else {
      trimmed.insert(trimmed.end(), whole.begin(), whole.end());
    }
    batch.index_count = trimmed.size() - batch.first_index;
  }
  list.indices = std::move(trimmed);
}

}  // namespace gloop::gl
