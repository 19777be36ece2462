#pragma once

#include "engine/draw/drawable.h"
#include "engine/mesh/mesh.h"

namespace gloop {

// The look of a mesh.
struct Surface {
  Sprite texture;   // without one it is white
  float gloss = 1;  // 0 is chalk, 1 is wet
};

// Draws a closed mesh, lit from the top left and outlined like the game's pictures. It takes its
// place among the sprites by its sorting order, and expects an orthographic camera.
class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(Surface look = {}, int sorting_order = 0, Mesh shape = {})
      : mesh(std::move(shape)), material(look) {
    order = sorting_order;
  }

  Mesh mesh;  // its own; may be written at any time
  Surface material;

  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;
};

}  // namespace gloop
