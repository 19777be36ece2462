#pragma once

#include <limits>

#include "engine/draw/drawable.h"

namespace gloop {

enum class FillFrom { Left, Right, Bottom, Top };

// Moves the picture only: the object, its children, its colliders and bounds() stay as they are.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float angle = 0;
};

class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite shown = {}, int sorting_order = 0) : picture_(shown) {
    order = sorting_order;
  }

  float fill = 1;  // the fraction of the picture that shows, for progress bars
  FillFrom fill_from = FillFrom::Left;
  Pose pose;

  Sprite picture() const { return picture_; }
  void set(Sprite picture) { picture_ = picture; }
  float alpha() const { return color.a; }
  void set_alpha(float alpha) { color.a = alpha; }
  // In the world, whether it shows or not.
  Rect bounds() const;

  void draw(Painter& painter) const override;
  std::optional<Rect> visible_area() const override;

 private:
  Rect filled(Rect whole) const;
  Placement posed() const;

  Sprite picture_;
};

// Where its picture's alpha is above `cutoff`, drawables with Masking::InsideMasks show and those
// with Masking::OutsideMasks do not. It acts on the sorting orders from `first_order` to
// `last_order`, so that several masks in one scene can keep out of each other's way.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(Sprite shape, int first = std::numeric_limits<int>::min(),
                      int last = std::numeric_limits<int>::max())
      : picture(shape), first_order(first), last_order(last) {}

  Sprite picture;
  float cutoff = 0.2f;
  int first_order;
  int last_order;
};

// The effects act on what their object draws, while they are switched on.

// A jelly's wobble.
class Wobble : public Component {
 public:
  float strength = 1;
};

// A glint that sweeps across now and then.
class Shine : public Component {};

// Licking flames.
class Fire : public Component {};

}  // namespace gloop
