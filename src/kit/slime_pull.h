#pragma once

// What the plays that pull a slime up into a strand are built from.

#include "engine/engine.h"
#include "shared/bounded_drags.h"

namespace gloop {

inline constexpr Folder kPull{"kit/pull"};

// From back to front. A racket lies between the last two.
namespace order {
inline constexpr int kPuddle = 3;
inline constexpr int kStrand = 4;
inline constexpr int kGlob = RacketDrag::kHeldOrder + 1;
}  // namespace order

// Draws a strand from its pivot upwards, as long as its y scale says. Its top leans over to what
// pulls it, and its waist thins as it grows.
class Strand : public SpriteRenderer {
 public:
  static constexpr float kLength = 3;  // of its picture

  using SpriteRenderer::SpriteRenderer;

  Object puller;

  void draw(Painter& painter) const override;
};

// A new strand of no length below `parent`, with the sounds "stretch" and "Boing" beside it.
Prop add_strand(const Prop& parent, std::string name, Sprite picture, Vec2 foot);

// Lets `drag` pull the strand. `overhang` is what that drag adds to the strand's y scale; the
// anchor is put so high that the strand still ends at the drag's pivot.
void tie_strand(const Prop& strand, BoundedDrag& drag, float overhang = 0);

// "slime-on-table" with its SLimeCollision, and the strand "SlimeLong" that rises from it, which is
// returned. Both lie where a racket can just reach them.
inline constexpr Vec2 kPuddlePlace{-0.1f, -1.75f};
Prop add_table_slime(const Prop& parent, Sprite puddle, Sprite strand);

// Makes a prop with a picture and a box a racket or magnet for that strand.
template <class DragClass>
DragClass& make_racket(const Prop& prop, std::string tag, const Prop& strand) {
  prop.tagged(std::move(tag)).sprite().order = RacketDrag::kRestingOrder;
  DragClass& drag = prop.add<DragClass>();
  tie_strand(strand, drag);
  return drag;
}

// Makes a prop with a picture and a box, which stands at (0, 0), pull the strand straight up.
DragBounds2& make_puller(const Prop& prop, const Prop& strand);

}  // namespace gloop
