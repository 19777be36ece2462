#include "slime_recipes/unicorn/drag_horse.h"

#include "shared/drag_item.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {

void DragHorse::picked_up() { find("click_4").audio().play(); }

void DragHorse::dragged() {
  // A spot may lie higher than a piece can go: it is the finger that has to reach it.
  const Vec3 wanted = object().position();
  object().set_position(kPieceRange.clamp(wanted));
  try_placing(object(), wanted);
}

void HorseCol::on_trigger_enter(Object other) {
  log("Col");
  accept(other);
  other.move_to(kBasketMouth, 0.5f);
  other.move_y(-4.68f, 0.3f).ease(Ease::Linear).delay(0.5f);
  other.scale_to({}, 0.3f).delay(0.5f);
  other.destroy_after(2);
}

}  // namespace gloop
