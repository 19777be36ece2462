#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/projection.h"

namespace gloop {

struct DrawVertex {
  ClipPoint position;
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  // red, green, blue and alpha, premultiplied
  Vec2 spot;  // for effects: 0 to 1 across all that the drawable draws, y up; if lit, Vertex::slope

  bool operator==(const DrawVertex&) const = default;
};

// All that triangles must share to be drawn in one call.
struct Material {
  Sprite picture;
  bool shine = false;
  bool fire = false;
  bool lit = false;
  float gloss = 0;  // if it is lit
  Masking masking = Masking::Everywhere;
  int mask_layer = -1;  // in DrawList::mask_layers, unless it shows everywhere
  Rect clip = kView;

  bool operator==(const Material&) const = default;
};

struct Batch {
  Material material;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  float magnification = 0;   // the most view units that one unit of the picture covers
  bool tinted = false;       // some vertex is not plain white
  bool translucent = false;  // more than its picture's own alpha lets something show through
  bool covers_view = false;
  bool one_color = true;      // all its vertices have the same
  bool upright = true;        // it is all rectangles that stand square to the view
  bool whole_sprites = true;  // it is all flat, whole pictures, as Painter::quad() lays them out
  float area = 0;             // roughly the square view units that it draws, counting overlaps

  bool operator==(const Batch&) const = default;
};

// One SpriteMask as it stands in the view.
struct MaskStamp {
  Sprite picture;
  float cutoff = 0;
  std::array<ClipPoint, 4> corners;  // top left, top right, bottom left, bottom right
  Rect bounds;                       // around the corners, in view units

  bool operator==(const MaskStamp&) const = default;
};

// The masks that act together on some sorting order, in hierarchy order.
using MaskLayer = std::vector<MaskStamp>;

// One picture of the game as plain data: sorted, culled, projected and batched. A renderer draws
// the batches in their order and needs to know nothing of objects.
struct DrawList {
  // Describes the current World, and reuses the memory of the last picture.
  void rebuild();

  Color background;
  float time = 0;  // seconds, for effects
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<MaskLayer> mask_layers;
};

}  // namespace gloop
