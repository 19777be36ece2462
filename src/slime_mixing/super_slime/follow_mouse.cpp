/*
 * Runs the whisk by the pointer: mix on frames when it is held, rest when it is let go. The score,
 * its label and the stirring sound follow from these two, and the coin clip that rest starts comes
 * back through Theeepa1, which needs a FollowMouse in the scene.
 */
#include "slime_mixing/super_slime/follow_mouse.h"

#include "shared/mixing_stop.h"

namespace gloop {

void FollowMouse::on_start() {
  score = 0;
  show_score();
}

void FollowMouse::on_frame() {
  constexpr float kDepth = -4;
  if (pointer().held) mix();
  if (pointer().up) rest();
  // Comes after mix, so that the whisk ends the frame at kDepth wherever mix has put it.
  const Vec3 place = object().position();
  object().set_position({place.x, place.y, kDepth});
}

void FollowMouse::mix() {
  SlimeSound.audio().play_if_silent();
  // exchange returns the old value, so only the first held frame of a press scores, until rest
  // clears A.
  if (!std::exchange(A, true)) score += ballValue;
  show_score();
  mousePosition = pointer_in_world();
  object().set_position(blend(object().position().xy(), mousePosition.xy(), moveSpeed));
  object().particles().play_if_idle();
}

void FollowMouse::rest() {
  A = false;
  SlimeSound.audio().pause();
  object().particles().stop();
  Coins.clips().enable();
}

void MixingStop::Theeepa1() {
  if (!second_call()) return;
  find_component<FollowMouse>().Coinsound.audio().play();
  object().clips().disable();
  object().hide();
}

}  // namespace gloop
