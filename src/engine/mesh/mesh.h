#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

// Three vertex numbers a, b and c, in such an order that (b - a) x (c - a) points outwards.
using Triangle = std::array<std::uint16_t, 3>;

// A surface of triangles, in its object's local units.
struct Mesh {
  struct Bounds {
    Vec3 centre;
    Vec3 size;
  };

  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;  // these three have an entry for each vertex
  std::vector<Vec2> uv;
  std::vector<std::array<std::uint8_t, 4>> colors;  // may be empty; data only, never drawn
  std::vector<std::vector<Triangle>> sub_meshes;
  Bounds bounds;

  void recalculate_bounds();
  // Smooth ones: the mean of the triangles around each vertex, weighted by their areas.
  void recalculate_normals();
  // Sets `uv` so that the picture lies over the bounds as seen along z. With a `bulge` above 0 it
  // swells where the surface comes forward, as a print on a balloon does.
  void project_texture(float bulge = 0);
};

}  // namespace gloop
