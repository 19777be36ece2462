#include "engine/mesh/mesh_renderer.h"

#include "engine/draw/camera.h"

namespace gloop {
namespace {

// A line along the outline: how far outside the surface it runs, in world units, and its opacity.
struct OutlineBand {
  float offset;
  float alpha;
};
// The last step is about a pixel wide, which smooths the edge without multisampling.
constexpr OutlineBand kOutline[] = {{-0.02f, 1}, {0.022f, 1}, {0.036f, 0}};

// A mesh as the camera sees it. In place of a depth buffer, which would take every sprite off
// software GL's fast path, the triangles that face the camera are put in order from far to near.
class MeshPicture {
 public:
  MeshPicture(const Mesh& mesh, const Placement& placement, Color color)
      : eye_(Placement::of({}, camera().object().rotation())) {
    vertices.reserve(mesh.vertices.size() * 3 / 2);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const Vec3 normal = placement.vector(mesh.normals.at(i)).normalized();
      vertices.push_back({placement.point(mesh.vertices[i]),
                          mesh.uv.at(i),
                          color,
                          {normal.dot(eye_.x), normal.dot(eye_.y)}});
      facing_.push_back(-normal.dot(eye_.z));
    }

    std::vector<std::pair<float, Triangle>> seen;
    for (const std::vector<Triangle>& triangles : mesh.sub_meshes) {
      for (const Triangle& triangle : triangles) {
        add_outline(triangle);
        const Vec3 a = vertices[triangle[0]].position, b = vertices[triangle[1]].position,
                   c = vertices[triangle[2]].position;
        if ((b - a).cross(c - a).dot(eye_.z) < 0) {
          seen.emplace_back((a + b + c).dot(eye_.z), triangle);
        }
      }
    }
    std::ranges::sort(seen, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, triangle] : seen) {
      indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

 private:
  // Where the surface turns away from the camera inside the triangle, a strip runs across it.
  void add_outline(const Triangle& triangle) {
    constexpr int kBands = std::size(kOutline);
    const std::size_t first = vertices.size();
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint16_t a = triangle[corner], b = triangle[(corner + 1) % 3];
      if ((facing_.at(a) > 0) != (facing_.at(b) > 0)) add_outline_end(a, b);
    }
    if (vertices.size() == first) return;
    for (std::size_t here = first; here < first + kBands - 1; ++here) {
      const std::size_t there = here + kBands;
      for (const std::size_t index : {here, there, there + 1, here, there + 1, here + 1}) {
        indices.push_back(static_cast<std::uint16_t>(index));
      }
    }
  }

  void add_outline_end(std::uint16_t a, std::uint16_t b) {
    const Vertex from = vertices[a], to = vertices[b];
    const float t = facing_[a] / (facing_[a] - facing_[b]);
    const Vec2 slope = blend(from.slope, to.slope, t).normalized();
    for (const auto& [offset, alpha] : kOutline) {
      vertices.push_back({blend(from.position, to.position, t) + eye_.vector(slope * offset),
                          blend(from.uv, to.uv, t), from.color.with_alpha(from.color.a * alpha),
                          slope});
    }
  }

  Placement eye_;
  std::vector<float> facing_;  // of each vertex: 1 towards the camera, -1 away from it
};

}  // namespace

void MeshRenderer::draw(Painter& painter) const {
  const MeshPicture picture(mesh, object().placement(), color);
  painter.triangles(material.texture, picture.vertices, picture.indices);
}

std::optional<Rect> MeshRenderer::visible_area() const {
  if (mesh.vertices.empty()) return std::nullopt;
  return Rect::around(mesh.bounds.centre.xy(), mesh.bounds.size.xy());
}

}  // namespace gloop
