#pragma once

// The one-finger drags that pull a slime up into a strand. Their scenes hold the strand "SlimeLong"
// and the sound "stretch"; a racket's also "slime-on-table" and "Boing".

#include "shared/drag_base.h"

namespace gloop {

class BoundedDrag : public DragBase {
 public:
  bool BoundonX = false;  // it follows the finger and stretches the strand
  bool BoundonY = false;  // it is held at BoundOn.y
  Vec3 BoundOn;           // nothing moves while this is all zero
  Object p1;              // the anchor, from which the strand's length is measured
  Object p2;              // lies one length of the strand from the anchor

  void MobinCodeblock() { dist = (p2.position() - p1.position()).length(); }
  // Stretches the strand as far as the object.
  virtual void inDrag() = 0;
  void VisibleLayer() { find("Layer").show(); }
  void NotVisibleLayer() { find("Layer").hide(); }

  void on_frame() override;

 protected:
  BoundedDrag();

  // Moves the object to `point` and along its rail, as far as the modes allow.
  void place(Vec3 point);
  // The object's height above the anchor, in lengths of the strand.
  float lengths() const { return (object().position() - p1.position()).y / dist; }

 private:
  float dist = 0;  // one length of the strand, taken at the press
};

// Pulls straight up, and stays where it is let go. In "5.OreoPlaying" it pulls "SlimeLong1"
// instead, and drops back.
class DragBounds2 : public BoundedDrag {
 public:
  static constexpr float kStrandWidth = 0.6305573f;
  // The strand is this share of a length longer than the pull.
  static constexpr float kOverhang = 0.2f;
  static constexpr float kCandyOverhang = 0.3f;
  static constexpr float kCandyRestY = -0.78f;  // local

  void inDrag() override;

 private:
  void picked_up() override;
  void follow(Vec3 wanted) override;
  void let_go() override;
};

// A racket or a magnet. The slime sticks to it (see SLimeCollision) until it is lifted too high or
// let go.
class RacketDrag : public BoundedDrag {
 public:
  static constexpr int kRestingOrder = 6;
  static constexpr int kHeldOrder = 10;

  Vec3 PSTS;  // where it was picked up, and goes back to

  void inDrag() override;

 protected:
  void picked_up() override;
  std::optional<Rect> limits() const override;
  void let_go() override;

  virtual bool tilts() const { return false; }
  virtual bool holds_slime() const;
  virtual void snap();

 private:
  void follow(Vec3 wanted) override;
  void tilt() const;
};

// Tilts at the sides, and splashes at the snap, in "4.Playing" and "5.OreoPlaying". Anywhere else
// it is a magnet.
class DragBounds3 : public RacketDrag {
 private:
  std::optional<Rect> limits() const override;
  void let_go() override;
  bool tilts() const override;
  void snap() override;

  // Defined with the candy slime's play scene.
  static Sprite snapped_candy_racket();
};

// Holds the strand whether or not it has touched the slime.
class DragBounds4 : public RacketDrag {
 public:
  void inDrag() override;

 private:
  bool holds_slime() const override { return true; }
};

// Goes anywhere, and draws the slime to it as soon as it is picked up. It is a racket in
// "3.Playing", and a magnet anywhere else.
class DragBounds5 : public RacketDrag {
 private:
  void picked_up() override;
  std::optional<Rect> limits() const override { return std::nullopt; }
  void let_go() override;
  bool tilts() const override;
};

}  // namespace gloop
