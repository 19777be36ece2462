/*
 * Fills the grinder from the petal bowl and then lets the player turn the crank. The bowl's touch
 * runs a coroutine that pours for about three seconds, sends the bowl away, brings the empty one
 * and at last enables the grip. Drag frames then add to A while one mask uncovers the powder and
 * another lowers the petals, until A reaches its limit.
 */
#include "slime_recipes/floral/grinder.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr float kPouringScale = 0.4757872f;
// About five seconds of grinding.
constexpr float kPowderPerFrame = 0.005f;
constexpr float kAllPowder = 1.47f;

void finish_grinding() {
  find("MachineSound").audio().stop();
  take(find("Hathi"));
  find("Powder").particles().stop();
  slide_in("Next", 3.9f, Ease::InOutBack);
  zembra::good_job();
  zembra::particles_3();
}

}  // namespace

void MachineCol::on_trigger_enter(Object other) {
  if (other.tag() == "Hit") run(fill(other));
}

Sequence MachineCol::fill(Object bowl) {
  find("hand2").hide();
  zembra::hit(bowl);
  take(bowl);
  hop_and_tilt(bowl, {0.88f, 1.94f}, -58.05f, 0.5f, 1);
  bowl.scale_to({kPouringScale, kPouringScale}, 1).ease(Ease::InOutBack);
  co_await seconds(1);

  play_stream(bowl.child(1));
  object().child(0).move_local_y(1.389f, 3).ease(Ease::Linear).delay(0.5f);
  find("Mask1").move_local_to({2.23f, 0.17f}, 2).ease(Ease::Linear);
  co_await seconds(3);

  send_out(bowl, 8, 1, Ease::Linear);
  bowl.destroy_after(2);
  hop_to(find("Bowl1"), {-0.44f, -1.82f}).delay(0.5f);
  const Object arrow = find("Arrow");
  arrow.get<TweenAnimation>().play();
  arrow.show();
  close_drop_zone(object());
  find("Hathi").collider().enable();
}

float DragRotation::angle_to_pointer() const {
  const Vec2 way = pointer().position - camera().to_view(object().position()).xy();
  return degrees(std::atan2(way.y, way.x));
}

void DragRotation::on_pointer_drag() {
  // With the crank at 30 degrees and pressed at 50, baseAngle is 20, so the crank stays at 30
  // instead of jumping to the finger.
  object().set_angle(angle_to_pointer() - baseAngle);
  if (A >= kAllPowder) return finish_grinding();
  A += kPowderPerFrame;
  find("MachineSound").audio().play_if_silent();
  // Tied to A, so the powder stands still while the finger is off; the mask ends near 1.45.
  find("Mask2").set_local_position({-0.03f, A - 0.02f});
  find("Mask").move_local_y(0.31f, 3).ease(Ease::Linear);
}

}  // namespace gloop
