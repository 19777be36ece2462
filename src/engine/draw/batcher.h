#pragma once

#include "engine/draw/draw_list.h"

namespace gloop {

// The Painter that fills a DrawList: it projects triangles, drops those that cannot be seen, and
// joins the rest to the last batch where it can.
class Batcher : public Painter {
 public:
  explicit Batcher(DrawList& list) : list_(list) {}

  // Comes before each drawable. The quads of one that `bends` are cut into a fine grid. Text asks
  // for its `own_batch`, because the largest thing in a batch decides how fine a picture is used.
  void begin(const Material& material, const Projection& projection, bool bends, bool own_batch);

  void triangles(Sprite picture, std::span<const Vertex> vertices,
                 std::span<const std::uint16_t> indices) override;

 private:
  Batch& batch_for(Sprite picture, bool upright);
  bool append_grid(std::size_t first_vertex);

  DrawList& list_;
  Material material_;
  const Projection* projection_ = nullptr;
  bool bends_ = false;
  bool new_batch_ = false;
};

}  // namespace gloop
