/*
 * Counts the pieces rubbed off a mould and ends the stage when enough are gone. Each physics step
 * takes at most one piece, and the one that finds the counter at last_count_ calls finish(), which
 * turns out the cast piece and brings the next mould or balloon, if there is one. The stages share
 * GameManager::CountRay, so a stage must not start above its last count.
 */
#include "slime_recipes/unicorn/ray_cast_count.h"

#include "shared/raycast_check.h"
#include "shared/rub_pieces.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "slime_recipes/unicorn/unicorn_horse_making.h"

namespace gloop {
namespace {

constexpr Vec2 kLastShelfPlace{-0.02f, 2.17f};
constexpr float kLastShelfScale = 0.3104521f;

}  // namespace

void RubStage::on_physics_step() {
  const Object piece = A ? Object() : rubbed_piece();
  if (!piece) return;
  // Without its collider the piece can't be found twice.
  piece.remove<BoxCollider>();
  piece_taken();
  // The test precedes the increment: from 0, a last count of 18 takes 19 pieces. When close() sets
  // 0 inside finish(), this step still adds 1, so the tail starts at 1 and takes 25 pieces.
  if (game().CountRay == last_count_) finish();
  ++game().CountRay;
  piece.destroy();
}

void RubStage::turn_out(const Object& mould, const Object& filling, const Object& cast,
                        const Object& hint) const {
  object().destroy();
  // One more dab in this frame would outlast clear_dabs() and leave a hole in the next filling.
  if (filling) filling.remove<RaycastCheck>();
  filling.destroy();
  hint.hide();
  bounce(cast, 0.3f).ease(Ease::InOutBack);
  mould.hide();
}

void RubStage::close() {
  A = true;
  game().CountRay = 0;
  find("Ballon").destroy();
  clear_dabs();
}

RubStage::Shelving RubStage::shelve(const Object& mould, Vec3 place, float scale) {
  hop_to(mould, place, 1, 1).delay(1);
  return {mould.scale_to({scale, scale}, 2).ease(Ease::InOutBack).delay(1),
          tilt_to(mould, -20.95f, 2).delay(1)};
}

// This stage leaves out close(), because the balloon it lowers must survive; BalonPop::let_out()
// later clears the dabs and the counter.
void RayCastCount::finish() {
  const Object mould = find("Mould0");
  turn_out(mould, find("Image"), find("Image (1)"));
  lower_balloon(find("Ballon"), 0.5f);
  cheer(mould);
}

void RayCastCount1::finish() {
  const Object mould = find("Mould1");
  close();
  turn_out(mould, find("ImageNew"), find("ImageNew (1)"));
  shelve(mould, {-2.09f, 2.17f}, 0.6f).tilt.on_complete(this, &RayCastCount1::Done);
  // The head's hop waits 1 second and takes 1, so after 2 it is on the shelf and the table is
  // free.
  bring_mould("Mould2", {0.13f, -0.69f}, 2);
}

void RayCastCount1::Done() { cheer(find("Mould1")); }

// finish() uses these four, so they must be found before the last piece goes.
Sequence RayCastCount2::AllObjs() {
  co_await seconds(0.1f);
  hand = find("hand");
  ImageNew = find("ImageNew (2)");
  Mould2 = find("Mould2");
  Ballon1 = find("Ballon1");
}

void RayCastCount2::finish() {
  close();
  turn_out(Mould2, find("ImageNew1"), ImageNew, hand);
  shelve(Mould2, kLastShelfPlace, kLastShelfScale).shrink.on_complete(this, &RayCastCount2::Done);
  lower_balloon(Ballon1, 1.5f);
}

void RayCastCount2::Done() { cheer(Mould2); }

void RayCastCount3::piece_taken() { log(std::to_string(game().CountRay) + "ray"); }

void RayCastCount3::finish() {
  const Object mould = find("Mould3");
  close();
  turn_out(mould, find("ImageNew2"), find("ImageNew (3)"));
  shelve(mould, beside(mould, kLastShelfPlace), kLastShelfScale);
}

}  // namespace gloop
