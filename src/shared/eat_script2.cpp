/*
 * Answers a tap with a hand that moves there, presses in a print and lifts again. Each step starts
 * the next when its tween completes: AddMask(), Donehand(), ColEnab().
 */
#include "shared/eat_script2.h"

#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kPrintsToFinish = 7;
constexpr float kLiftedY = 1.32f;
constexpr float kPrintStays = 1;  // seconds
constexpr float kPrintFades = 3;

}  // namespace

void EatScript2::on_pointer_down() {
  const Vec3 point = pointer_in_world();
  AddMask(point.x, point.y);
  input().pointer_visible = true;
  ActionDownEvent.fire();
}

void EatScript2::AddMask(float x, float y) {
  xay = x;
  yay = y;
  hand.move_to({x, y}, 0.5f).on_complete(this, &EatScript2::Donehand);
  // Blocks further taps until ColEnab(); otherwise a second one would overwrite xay and yay before
  // Donehand() reads them. The way there, the delay and the lift take half a second each, so about
  // 1.5 seconds.
  object().collider().disable();
  ++B;
}

void EatScript2::Donehand() {
  const bool edible = scene_name() == "4.Playing";
  squeez.audio().play();
  for (const Object& pressed : {hand, Flav}) pressed.punch_scale({0.1f, 0.1f}, 0.5f, 1, 0.5f);

  const Object print = (edible ? HandsPrefab : recipe_print()).copy_at({xay, yay});
  print.set_parent(Container);
  print.fade_to(0, kPrintFades).ease(Ease::Linear).delay(kPrintStays);
  print.destroy_after(kPrintStays + kPrintFades);

  hand.move_y(kLiftedY, 0.5f)
      .ease(Ease::InOutBack)
      .delay(0.5f)
      .on_complete(this, &EatScript2::ColEnab);

  // Testing for exactly seven keeps later prints from calling up the ending again.
  if (edible || B != kPrintsToFinish) return;
  next.move_x(3.56f, 1).ease(Ease::InOutBack);
  zembra::particles_1();
  zembra::amazing();
  home.get<TweenAnimation>().play();
}

}  // namespace gloop
