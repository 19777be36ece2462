#pragma once

#include "engine/engine.h"

namespace gloop {

// Lets two fingers pull a slime apart by the hands "HandL1" and "HandR2", and swings "Needle" with
// the stretch. It reads all touches, so one of it serves both hands.
class DragBounds1 : public Touchable {
 public:
  bool BoundonX = false;  // a hand is held at BoundOn.x and follows the finger up to y 0
  bool BoundonY = false;  // a hand is held at BoundOn.y and follows the finger on its own side
  Vec3 BoundOn;           // nothing moves while this is all zero
  bool isOnDownSoundPlay = false;
  Sound mouseDownItemSound;
  Object p1;  // the centre, from which the stretch is measured
  Object p2;  // where the left hand has stretched its layer by one length
  Object p3;  // the same for the right hand

  DragBounds1();

  // Take the reference distance of the left and of the right hand.
  void MobinCodeblock() { dist = (p2.position() - p1.position()).length(); }
  void MobinCodeblock2() { dist = (p3.position() - p1.position()).length(); }
  // Stretches the layer as far as the hand `hitpos`.
  void inDrag(Object LayerForStretch, Object hitpos);
  void VisibleLayer();
  void NotVisibleLayer();

  void on_start() override;
  void on_frame() override;

 private:
  void take_reference(const Object& hand);
  void follow(const Object& hand, Vec3 finger);
  void swing_needle(float stretch);

  float dist = 0;          // the reference distance of the hand touched last
  bool fullPower = false;  // the stretch has passed the middle of the gauge, and may be counted
};

}  // namespace gloop
