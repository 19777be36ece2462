/*
 * Turns a tap on the slime into a topping, a shower of sprinkles or a bite. AddMask stores the
 * place of the tap and raises the sorting order; then the flags that ToppingNuetella sets pick the
 * kind, and checkEat wins over CheckSprinkles. Toppings and sprinkles become children of "slime-1"
 * and bites of "ToppingParent", where Decoration looks for the older ones.
 */
#include "edible/eating/eat_script5.h"

#include "edible/eating/toppings_panel.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Sprinkles fall from above the view to below it, unless they are stopped.
constexpr float kSky = 3.57f;
constexpr float kGround = -3.62f;

}  // namespace

void EatScript5::on_pointer_down() {
  offset = pointer_in_world();
  AddMask(offset.x, offset.y);
  input().pointer_visible = true;
  ActionDownEvent.fire();
}

void EatScript5::AddMask(float x, float y) {
  game().topint = A;
  xay = x;
  yay = y;
  ++B;
  find("Round").hide();
  if (checkEat) return bite();
  object().clips().enable();
  CheckSprinkles ? run(CallSprinkles()) : put_topping();
}

void EatScript5::bite() {
  const Object mark = DPM.copy_at({xay, yay});
  mark.set_parent(find("ToppingParent"));
  mark.child(0).particles().play();
  find("EatingSound").audio().play_if_silent();
  find("EatText").hide();

  // The 26th bite sets the count back to 0 and brings in the button that clears the bites. Nothing
  // here stops further bites, which count towards the next 26.
  if (++A < kBitesInAHelping) return;
  A = 0;
  const Object again = find_component<ToppingNuetella>().EatAgainBtn;
  again.scale_to({1, 1}, 1).ease(Ease::Linear);
  zembra::but_on(again);
}

void EatScript5::put_topping() const {
  const Object topping = MainPrefab.copy_at({xay, yay});
  squeez.audio().play();
  topping.set_parent(find("slime-1"));
  topping.punch_scale({0.5f, 0.5f}, 1, 1, 0.5f).ease(Ease::OutQuad);
  topping.punch_rotation({0, 0, 180}, 1, 1, 0.5f).ease(Ease::OutQuad);
  topping.sprite().order = B;
}

Sequence EatScript5::CallSprinkles() {
  find("Rub").audio().play_if_silent();
  for (const Object& original : SpPrefab) {
    // xay and B are read anew for each sprinkle, so a tap in the middle of a shower moves the rest
    // of it to the new place and order.
    const Object sprinkle = original.copy_at({xay, kSky});
    sprinkle.set_parent(find("slime-1"));
    sprinkle.sprite().order = B;
    sprinkle.punch_rotation({0, 0, 90}, 1, 3).ease(Ease::OutQuad);
    sprinkle.move_y(kGround, 1).ease(Ease::Linear);
    co_await seconds(0.2f);
  }
}

Sequence SprinkleCol::stop(Object sprinkle) {
  co_await seconds(random_float(0, 0.3f));
  sprinkle.pause_tweens();
}

}  // namespace gloop
