/*
 * Draws a strand of slime from its foot towards whatever pulls it, and ties it to the drag that
 * does so. tie_strand() gives the drag its anchor and end points, and its ActionDownEvent tells
 * the strand who the puller is. The strand's y scale is its length, so a new one, at scale 0,
 * stays unseen until it is stretched.
 */
#include "kit/slime_pull.h"

#include "kit/hints.h"
#include "shared/slime_collision.h"

namespace gloop {

void Strand::draw(Painter& painter) const {
  constexpr int kRows = 48;
  const Vec3 foot = object().position();
  const Vec3 scale = object().scale();
  const float height = scale.y * kLength;
  if (height < 0.25f) return;  // it has sunk into the slime

  // One that has snapped leans less and less as it falls.
  const Vec3 way = puller ? puller.position() - foot : Vec3{};
  // A puller above the top is leaned towards in proportion: 1 aside and 4 up, a strand 2 long
  // leans 0.5. For a lower one the divisor is the height, which the check above keeps from being
  // zero.
  const float lean = way.x * height / std::max(way.y, height);
  const float half_width = picture().bounds().width() / 2 * scale.x;
  // The waist loses at most 45% of the width, reached at a length of about 4.1.
  const float thinning = std::min(0.45f, 0.11f * std::hypot(height, lean));

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int row = 0; row <= kRows; ++row) {
    const float up = static_cast<float>(row) / kRows;
    // Zero at both ends, so neither the thinning nor the quiver moves the foot or the top.
    const float waist = std::sin(kPi * up);
    const float quiver = 0.02f * waist * std::sin(static_cast<float>(game_time()) * 9 + 7 * up);
    const float x = foot.x + lean * eased(Ease::InOutSine, up) + quiver;
    for (const float side : {-1.0f, 1.0f}) {
      vertices.push_back({{x + side * half_width * (1 - thinning * waist), foot.y + height * up},
                          {(1 + side) / 2, 1 - up},
                          color});
    }
    if (row == 0) continue;
    for (const int corner : {-2, -1, 0, -1, 1, 0}) {
      indices.push_back(static_cast<std::uint16_t>(2 * row + corner));
    }
  }
  painter.triangles(picture(), vertices, indices);
}

Prop add_strand(const Prop& parent, std::string name, Sprite picture, Vec2 foot) {
  parent.spawn("stretch").looping_sound(sfx("knead"));
  parent.spawn("Boing").sound(sfx("boing"));
  return parent.spawn(std::move(name)).at(foot).scaled(1, 0).with<Strand>(picture, order::kStrand);
}

void tie_strand(const Prop& strand, BoundedDrag& drag, float overhang) {
  // `overhang` is in units of scale, so an overhang of 0.2 lifts the anchor by 0.6.
  const Vec3 anchor = strand.local_position() + Vec3{0, overhang * Strand::kLength};
  const Prop parent = strand.parent();
  drag.BoundonX = true;
  drag.BoundOn = {anchor.x, anchor.y, 1};
  drag.p1 = parent.spawn("p1").at(anchor);
  drag.p2 = parent.spawn("p2").at(anchor + Vec3{0, Strand::kLength});
  drag.ActionDownEvent.subscribe(
      [strand, puller = drag.object()] { strand.get<Strand>().puller = puller; });
}

Prop add_table_slime(const Prop& parent, Sprite puddle, Sprite strand) {
  parent.spawn("slime-on-table")
      .at(kPuddlePlace)
      .picture(puddle, order::kPuddle)
      .trigger({3.6f, 1.6f})
      .with<SLimeCollision>();
  return add_strand(parent, "SlimeLong", strand, kPuddlePlace);
}

DragBounds2& make_puller(const Prop& prop, const Prop& strand) {
  DragBounds2& drag = prop.add<DragBounds2>();
  // The overhang has to be the one that the drag uses in this play, or the strand's end would miss
  // the pivot.
  tie_strand(strand, drag, in_candy_play() ? DragBounds2::kCandyOverhang : DragBounds2::kOverhang);
  guide(prop, Gesture::drag_to({0, 2.6f}), [prop] { return prop.position().y < 1.5f; });
  guide(prop, Gesture::drag_to({0, 0}));
  return drag;
}

}  // namespace gloop
