/*
 * Follows fingers on two hands, stretches a mirrored layer for either and turns the stretch into a
 * needle angle. on_frame goes through the touches itself, so both hands can move in one frame: a
 * beginning touch takes the measuring reference, and a moving one goes through follow to inDrag
 * and swing_needle. Both sides share the thresholds and the fullPower flag.
 */
#include "shared/drag_bounds1.h"

#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr float kFingerDepth = 11;
// How far from the middle a hand may be, and where it is put back to when it has come too near.
constexpr float kNearest = 0.4f;
constexpr float kFarthest = 5;
constexpr float kPushedBack = 0.45f;
// The layer reaches this share of its length beyond the hand.
constexpr float kOverhang = 0.1f;

constexpr float kArmingAngle = -15;
constexpr float kFullPowerAngle = -90;

bool is_left(const Object& hand) { return hand.name() == "HandL1"; }

// The layers are mirrored, so the stretch grows ever more negative.
std::optional<float> needle_angle(float stretch) {
  // The order of the tests matters: -0.7 fails the first four and gives -15. Between -0.3 and -0.2
  // there is no angle, and the needle is left alone.
  if (stretch >= -0.2f) return 90;
  if (stretch > -0.3f) return std::nullopt;
  if (stretch >= -0.4f) return 65;
  if (stretch >= -0.6f) return 35;
  if (stretch >= -0.8f) return kArmingAngle;
  if (stretch >= -1.1f) return -50;
  return kFullPowerAngle;
}

}  // namespace

DragBounds1::DragBounds1() {
  handle("VisibleLayer", &DragBounds1::VisibleLayer);
  handle("NotVisibleLayer", &DragBounds1::NotVisibleLayer);
}

void DragBounds1::on_start() {
  if (mouseDownItemSound) object().add<AudioSource>();
}

void DragBounds1::on_frame() {
  for (const Touch& touch : input().touches()) {
    const Object hand = object_under(touch.position);
    if (!hand || (!is_left(hand) && hand.name() != "HandR2")) continue;

    if (touch.phase == TouchPhase::Began) {
      take_reference(hand);
      if (isOnDownSoundPlay) object().audio().play_once(mouseDownItemSound);
    } else if (touch.phase == TouchPhase::Moved && BoundOn != Vec3{}) {
      follow(hand, camera().to_world(touch.position, kFingerDepth));
    } else if (touch.phase == TouchPhase::Ended && isOnDownSoundPlay) {
      object().audio().stop();
    }
  }
}

void DragBounds1::take_reference(const Object& hand) {
  is_left(hand) ? MobinCodeblock() : MobinCodeblock2();
}

void DragBounds1::follow(const Object& hand, Vec3 finger) {
  const float outwards = is_left(hand) ? -1 : 1;
  const Object layer = find(is_left(hand) ? "MBMix3" : "MBMix1");
  if (BoundonX) {
    finger.x = BoundOn.x;
    if (hand.position().y < 0) hand.set_position(finger);
    inDrag(layer, hand);
  }
  if (!BoundonY) return;
  // Judges where the hand is, not the finger. A hand within 0.4 is put at 0.45, past the limit, so
  // the next move can drag it again.
  if (hand.position().x * outwards > kNearest) {
    // Multiplying by outwards twice lets one range serve both sides: a left finger at -6 becomes
    // 6, is clamped to 5 and ends at -5.
    hand.set_position({std::clamp(finger.x * outwards, kNearest, kFarthest) * outwards, BoundOn.y});
    inDrag(layer, hand);
  } else {
    hand.set_position({kPushedBack * outwards, BoundOn.y});
  }
}

void DragBounds1::inDrag(Object LayerForStretch, Object hitpos) {
  // A finger may slide onto a hand before any has come down on one.
  if (dist == 0) take_reference(hitpos);
  const float lengths = (hitpos.position() - p1.position()).x / dist;
  // A left hand at -0.6 lengths and a right one at 0.6 both give -0.7.
  const float stretch = is_left(hitpos) ? lengths - kOverhang : -kOverhang - lengths;
  LayerForStretch.set_scale({stretch, 1, 0});
  swing_needle(stretch);
}

void DragBounds1::swing_needle(float stretch) {
  const std::optional<float> angle = needle_angle(stretch);
  if (!angle) return;
  find("Needle").rotate_local_to({0, 0, *angle}, 1).ease(Ease::Linear);
  if (*angle == kArmingAngle) fullPower = true;
  // A count needs the arming angle first, and the exchange disarms it, so holding full stretch
  // adds one. Passing -50 on the way leaves it armed.
  if (*angle == kFullPowerAngle && std::exchange(fullPower, false)) {
    ++GameManager1::Instance().countMaxPower;
  }
}

void DragBounds1::VisibleLayer() {
  find("MBMix1").show();
  find("MBMix3").show();
}

void DragBounds1::NotVisibleLayer() {
  find("MBMix1").hide();
  find("MBMix3").hide();
}

}  // namespace gloop
