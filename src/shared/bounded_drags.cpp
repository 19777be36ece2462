/*
 * Moves objects that one finger pulls up and scales a strand to match. A press measures one strand
 * length with MobinCodeblock; drags then go through follow, which limits the point, to place,
 * which calls inDrag to stretch the strand. The rackets share the game's MagnetRect flag, which
 * holds_slime reads unless overridden: snap and let_go clear it, and inDrag then stops stretching.
 */
#include "shared/bounded_drags.h"

#include "shared/slime_collision.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr float kHighestPull = 2.5f;

constexpr Rect kRacketArea{-1.583333f, -1.09f, 1.35f, 1.47f};
constexpr float kSugarRacketTop = 2;
// Lies below the racket area's top of 1.47, so a racket kept inside can still reach the snap.
constexpr float kSnapHeight = 1.2f;
constexpr float kTilt = 19.2f;

void shrink(const Object& strand, float time) {
  strand.scale_to({1, 0}, time).ease(Ease::InOutElastic);
}

}  // namespace

BoundedDrag::BoundedDrag() : DragBase(Cursor::LeftAlone) {
  handle("VisibleLayer", &BoundedDrag::VisibleLayer);
  handle("NotVisibleLayer", &BoundedDrag::NotVisibleLayer);
}

// A second finger may put the whole play away in mid-pull. The release is then made up for when the
// play comes back.
void BoundedDrag::on_frame() {
  // on_pointer_up clears the held state, so the release is made up for once.
  if (held() && !pointer().held) on_pointer_up();
}

void BoundedDrag::place(Vec3 point) {
  if (BoundOn == Vec3{}) return;
  if (BoundonX) {
    object().set_position(point);
    inDrag();
  }
  // Runs last, so with both modes on the strand is stretched to the point's height before the
  // object returns to BoundOn.y.
  if (BoundonY) object().set_position({point.x, BoundOn.y, point.z});
}

void DragBounds2::picked_up() {
  find("stretch").audio().play();
  if (is("Mold")) {
    find("MShadow").hide();
    object().turn(45);
  }
  MobinCodeblock();
}

void DragBounds2::follow(Vec3 wanted) {
  place({BoundonX ? BoundOn.x : wanted.x, std::clamp(wanted.y, 0.0f, kHighestPull), wanted.z});
}

void DragBounds2::inDrag() {
  // With the object 1.5 above p1 and a strand length of 0.5, lengths() is 3, which gives a scale
  // of 3.3 in the candy play and 3.2 elsewhere. p1 and p2 must lie apart at the press, as their
  // distance is the divisor.
  if (in_candy_play()) {
    find("SlimeLong1").set_scale({1, lengths() + kCandyOverhang});
  } else {
    find("SlimeLong").set_scale({kStrandWidth, lengths() + kOverhang});
  }
}

void DragBounds2::let_go() {
  find("stretch").audio().pause();
  if (!in_candy_play()) return;
  object().move_local_y(kCandyRestY, 0.2f);
  find("SlimeLong1").scale_to({1, 0}, 0.2f);
  find("HandUpadate").clips().enable();
  find("SlimeUp").audio().play();
}

void RacketDrag::picked_up() {
  game().Magnetrotate = true;
  PSTS = press_position();
  MobinCodeblock();
  object().sprite().order = kHeldOrder;
}

std::optional<Rect> RacketDrag::limits() const { return kRacketArea; }

bool RacketDrag::holds_slime() const { return game().MagnetRect; }

void RacketDrag::follow(Vec3 wanted) {
  // Tilt and snap judge the position left by the previous move, since place comes last.
  if (tilts()) tilt();
  if (holds_slime() && object().position().y > kSnapHeight) snap();
  const std::optional<Rect> area = limits();
  place(area ? area->clamp(wanted) : wanted);
}

void RacketDrag::tilt() const {
  const float x = object().position().x;
  if (x > 1.3f) object().set_angle(-kTilt);
  if (x < -1.5f) object().set_angle(kTilt);
  if (x == 0.15f) object().set_angle(0);
}

void RacketDrag::snap() {
  // Cleared before follow goes on to place, so that inDrag leaves the strand's scale to the
  // shrinking tween.
  game().MagnetRect = false;
  if (const Object strand = find("SlimeLong")) shrink(strand, 0.5f);
  const Object slime = find("slime-on-table");
  slime.collider().enable();
  slime.punch_scale({-0.05f, -0.05f}, 0.5f, 10, 0.3f).ease(Ease::InOutElastic).delay(0.4f);
  find("Boing").audio().play();
  find("stretch").audio().pause();
}

void RacketDrag::inDrag() {
  if (!holds_slime()) return;
  if (const Object strand = find("SlimeLong")) strand.set_scale({1, lengths()});
}

void RacketDrag::let_go() {
  object().sprite().order = kRestingOrder;
  game().Magnetrotate = false;
  object().set_position(PSTS);
  find("stretch").audio().pause();
  if (const Object strand = find("SlimeLong")) {
    shrink(strand, 0.2f);
    strand.set_angle(0);
  }
  // A release below the snap height never ran snap, so the collider is switched on here as well.
  find("slime-on-table").collider().enable();
  game().MagnetRect = false;
}

std::optional<Rect> DragBounds3::limits() const {
  Rect area = kRacketArea;
  if (in_sugar_play()) area.top = kSugarRacketTop;
  return area;
}

bool DragBounds3::tilts() const { return in_oven_play() || in_candy_play(); }

void DragBounds3::snap() {
  RacketDrag::snap();
  if (in_oven_play()) {
    object().sprite().set(find_component<SLimeCollision>().RacketSps.at(1));
    find_component<SplashInstans>().SplashGenerate();
  } else if (in_candy_play()) {
    object().sprite().set(snapped_candy_racket());
    find_component<SplashInstans>().SplashGenerate1();
  }
}

void DragBounds3::let_go() {
  RacketDrag::let_go();
  if (!in_oven_play() && !in_candy_play()) show_slime_on_magnets(false, false);
}

void DragBounds4::inDrag() {
  log("INDRAG");
  RacketDrag::inDrag();
}

void DragBounds5::picked_up() {
  // Set before the first drag, so inDrag stretches the strand without the slime having been
  // touched.
  game().MagnetRect = true;
  log("Down");
  RacketDrag::picked_up();
}

bool DragBounds5::tilts() const { return in_sugar_play(); }

void DragBounds5::let_go() {
  RacketDrag::let_go();
  if (!in_sugar_play()) show_slime_on_magnets(false, false);
}

}  // namespace gloop
