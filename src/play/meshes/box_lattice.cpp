/*
 * Numbers each lattice point on the surface of a box once, then joins the points into triangles.
 * surface_points lists them, box_lattice records their indices in a map, and faces looks up the
 * corners of its squares there. Faces that meet therefore share the vertices along their edge, and
 * no seam opens when a generator moves them.
 */
#include "play/meshes/box_lattice.h"

#include <map>

namespace gloop {
namespace {

using Point = std::array<int, 3>;

std::vector<Point> surface_points(int x_size, int y_size, int z_size) {
  std::vector<Point> points;
  for (int y = 0; y <= y_size; ++y) {
    // Each side leaves out the corners that other sides lay, so that no point comes twice. A box
    // of 2 by 2 by 2 gets three rings of 8 and one point inside each end, 26 in all.
    for (int x = 0; x <= x_size; ++x) points.push_back({x, y, 0});
    for (int z = 1; z <= z_size; ++z) points.push_back({x_size, y, z});
    for (int x = x_size - 1; x >= 0; --x) points.push_back({x, y, z_size});
    for (int z = z_size - 1; z >= 1; --z) points.push_back({0, y, z});
  }
  for (const int y : {y_size, 0}) {
    for (int z = 1; z < z_size; ++z) {
      for (int x = 1; x < x_size; ++x) points.push_back({x, y, z});
    }
  }
  return points;
}

// The two faces that look along one axis.
std::vector<Triangle> faces(int axis, Point size, const std::map<Point, std::uint16_t>& numbers) {
  std::vector<Triangle> triangles;
  for (const int level : {0, size[axis]}) {
    // Turning from `u` to `v` must point out of the box.
    const int u = (axis + (level == 0 ? 2 : 1)) % 3, v = 3 - axis - u;
    const auto at = [&](int i, int j) {
      Point point;
      point[axis] = level;
      point[u] = i;
      point[v] = j;
      return numbers.at(point);
    };
    for (int j = 0; j < size[v]; ++j) {
      for (int i = 0; i < size[u]; ++i) {
        triangles.push_back({at(i, j), at(i + 1, j), at(i, j + 1)});
        triangles.push_back({at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
    }
  }
  return triangles;
}

}  // namespace

Mesh box_lattice(int x_size, int y_size, int z_size) {
  Mesh mesh;
  auto& cubeUV = mesh.colors;
  std::map<Point, std::uint16_t> numbers;
  for (const Point& point : surface_points(x_size, y_size, z_size)) {
    const auto [x, y, z] = point;
    // The size before the push is this vertex's index, which must fit in 16 bits.
    numbers[point] = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    cubeUV.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                      static_cast<std::uint8_t>(z), 0});
  }
  for (const int axis : {2, 0, 1}) {
    mesh.sub_meshes.push_back(faces(axis, {x_size, y_size, z_size}, numbers));
  }
  return mesh;
}

}  // namespace gloop
