/*
 * Removes the traced line's pieces one by one under the pointer and, at the nineteenth, drops the
 * rest and brings in the item buttons.
 */
#include "slime_recipes/cosmetic/line_destroy.h"

#include "shared/rub_pieces.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/cosmetic/cosmetic_slime_script.h"

namespace gloop {
namespace {

constexpr int kPiecesToTrace = 19;

}  // namespace

void LineDestroy::on_start() { game().CountRay = 0; }

void LineDestroy::on_physics_step() {
  if (!pointer().held) StretchSound.audio().pause();
  const Object piece = rubbed_piece();
  if (!piece) return;
  piece.destroy();
  StretchSound.audio().play_if_silent();
  // The test is for equality, so finish runs once; the pieces still left go with LineColliders and
  // need not be traced.
  if (++game().CountRay == kPiecesToTrace) finish(piece);
}

void LineDestroy::finish(const Object& last_piece) const {
  LineColliders.destroy();
  Liness.destroy();
  hand.destroy();
  zembra::amazing();
  zembra::hit(last_piece);

  const CosmeticSlimeScript& scene = cosmetic_scene();
  for (const Object& button : scene.SelectionBtns) button.move_x(4.05f, 1).ease(Ease::InOutBack);
  StretchSound.audio().stop();
  scene.popUp.activate();
  scene.popUp.destroy_after(3);
}

}  // namespace gloop
