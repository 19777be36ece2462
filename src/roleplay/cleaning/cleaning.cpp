/*
 * Fades out an opening cover and its text, then counts the litter that is dropped in. intro() must
 * find the text before it sets ch, because the physics step fades both while ch is true. Pieces
 * that enter the trigger raise Coll and shrink away in drop(), and at kLitter the frame update
 * plays the ending.
 */
#include "roleplay/cleaning/cleaning.h"

#include "shared/drag_new.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

Sequence Cleaning::intro() {
  co_await seconds(0.01f);
  Textk = find("TextK");
  co_await seconds(0.5f);
  ch = true;
}

void Cleaning::on_physics_step() {
  leave_on_back_key();
  if (!ch) return;
  for (Color* color : {&b_bg.sprite().color, &Textk.label().color}) {
    *color = kWhite.with_alpha(color->a - 0.01f);
  }
  ch = b_bg.sprite().alpha() > 0;
}

void Coliision::on_trigger_enter(Object other) {
  zembra::click();
  find("Hit").particles().play();
  ++Coll;
  take(other);
  other.remove<ClipPlayer>();
  find("hand").hide();
  other.move_local_to(kDropPoint, 0.5f);
  run(drop(other));
}

Sequence Coliision::drop(Object piece) {
  co_await seconds(0.2f);
  piece.sprite().order = kInsideOrder;
  piece.get<Body>().kinematic = false;
  piece.scale_to({}, 1).delay(0.3f);
  piece.destroy_after(0.5f);
  piece.remove<BoxCollider>();
}

void Coliision::on_frame() {
  // Coll stays at kLitter on later frames, so Deduct keeps the ending from starting again.
  if (Deduct || Coll != kLitter) return;
  object().move_x(8, 1).delay(2);
  find("Cleaner").move_x(3, 1).delay(2);
  find("hand").hide();
  Deduct = true;
  zembra::particles_2();
}

}  // namespace gloop
