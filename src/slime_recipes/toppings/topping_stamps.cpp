/*
 * Stamps a copy of the template that Topval selects at a given point, and hangs it under the slime
 * or, in EatRect1, under ContainerA.
 */
#include "slime_recipes/toppings/topping_stamps.h"

#include <fmt/core.h>

#include "shared/dot_stamp.h"
#include "shell/game_manager.h"
#include "slime_recipes/toppings/topping_hallowen.h"

namespace gloop {

void EatScript1::on_pointer_down() {
  const Vec3 point = pointer_in_world();
  AddMask(point.x, point.y);
  input().pointer_visible = true;
  ActionDownEvent.fire();
}

void EatScript1::AddMask(float x, float y) {
  game().topint = ++A;
  const Object topping = find_component<Toppinghallowen>().Chrac.at(game().Topval).copy_at({x, y});
  squeez.audio().play();
  // The tap guide compares the slime's child count with picks(), so a stamp has to hang here.
  topping.set_parent(find("mix-6"));
  topping.punch_scale({0.5f, 0.5f}, 1, 1, 0.5f);
  topping.punch_rotation({0, 0, 180}, 1, 1, 0.5f);
  // The running count is the sorting order: the third stamp gets 3 and lies over the second.
  topping.sprite().order = A;
}

Object EatRect::halloween_dot() { return find_component<Toppinghallowen>().HalooDot.at(0); }

void EatRect1::AddMask(float x, float y) {
  log("Addmask");
  log(fmt::format("{}", x));
  log(fmt::format("{}", y));
  xay = x;
  yay = y;
  const Object topping = Chrac.at(game().Topval).copy_at({x, y});
  topping.set_parent(find("ContainerA"));
  ++topping.sprite().order;
}

}  // namespace gloop
