/*
 * Turns presses on the slime into stamped dots. EatScript passes the pressed point to
 * EatRect::AddMask, which stores it. PokingHand sends its message once the hand arrives, and
 * handhalo stamps at the stored point, so the press has to be noted first.
 */
#include "shared/dot_stamp.h"

#include <fmt/format.h>

#include "shell/game_manager.h"

namespace gloop {

EatRect::EatRect() {
  handle("DONEhAND", &EatRect::DONEhAND);
  handle("handhalo", &EatRect::handhalo);
}

void EatRect::AddMask(float x, float y) {
  xay = x;
  yay = y;
  find("squeez").audio().play();

  const std::vector<Touch>& touches = input().touches();
  // Without touches the point is still noted and the sound played, but no dot is made.
  if (touches.empty()) return;
  log(std::to_string(touches.size()));
  const Object dot = slime_dot();
  for (const Touch& touch : touches) {
    const Vec2 pixel = to_pixels(touch.position);
    log(fmt::format("({}, {})", pixel.x, pixel.y));
    if (dot && raycast(touch.position)) dot.copy_at({xay, yay});
  }
}

void EatRect::handhalo() {
  log(std::to_string(++B));
  find("Cap").audio().play();
  const Object dot = halloween_dot().copy_at({xay, yay});
  dot.set_parent(find("Dots"));
  dot.sprite().order = ++game().topint;
  lift(find("hand"));
  // Equality makes "next1" slide in once, at the tenth stamp; later stamps leave it alone.
  if (B == kStampsToFinish) find("next1").move_x(3, 1).ease(Ease::InOutBack);
}

void EatScript::on_pointer_down() {
  log("EatScript Here");
  offset = pointer_in_world();
  fsScript.get<EatRect>().AddMask(offset.x, offset.y);
  input().pointer_visible = true;
  ActionDownEvent.fire();
}

void PokingHand::on_pointer_down() {
  constexpr float kReachTime = 0.12f;  // quicker than a child can tap again
  hand_.move_to(pointer_in_world().xy(), kReachTime)
      .send_on_complete(object().get<EatScript>().fsScript, message_);
}

}  // namespace gloop
