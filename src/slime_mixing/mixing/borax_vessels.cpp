/*
 * Pours each ingredient that is dropped on the cup or the bowl. The item's name picks a coroutine,
 * which tilts the item, empties it, sends it off and then brings in what comes next. That chain
 * alone keeps the recipe in order, since the triggers themselves do not check what has already
 * been poured.
 */
#include "slime_mixing/mixing/borax_vessels.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr float kTiltTime = 1;
constexpr float kPourTime = 3;
constexpr float kJugTilt = 69.88f;

constexpr Vec2 kOverCup{-1.02f, 1.38f};
constexpr Vec2 kBesideCup{2.38f, -0.29f};
constexpr Vec2 kOverBowl{-1.07f, 0.82f};
constexpr Vec2 kBesideBowl{2.36f, -0.09f};

// Takes the item out of the child's hand, and waits until it is tilted.
Sequence tilt(Object item, float angle) {
  accept(item);
  tilt_to(item, angle, kTiltTime);
  co_await seconds(kTiltTime);
}

Sequence tilt_over_bowl(Object item, float angle, Vec2 point = kOverBowl) {
  // The hop takes 0.5 s and runs alongside the 1 s tilt, so the item is in place before it pours.
  hop_to(item, point, 0.5f);
  co_await tilt(item, angle);
}

// Waits until the item is empty, and sends it away.
Sequence empty(Object item) {
  // Child 0 must be the stream, so it has to be spawned before an item's other children.
  play_stream(item.child(0));
  co_await seconds(kPourTime);
  praise();
  send_out(item);
}

}  // namespace

// --- The cup ---

void CupCol::on_trigger_enter(Object item) {
  if (item.name() == "WaterJug") run(pour_water(item));
  if (item.name() == "Borax") run(pour_borax(item));
}

Sequence CupCol::pour_water(Object jug) {
  jug.move_to(kOverCup, kTiltTime).ease(Ease::Linear);
  co_await tilt(jug, kJugTilt);
  jug.sprite().set(JugSp);
  // Started before the wait, so that the level moves while the jug pours and settles as the 3 s
  // end.
  find("MaskN").move_local_y(0, kPourTime).ease(Ease::Linear);
  co_await empty(jug);
  hop_to(find("Borax"), kBesideCup);
}

Sequence CupCol::pour_borax(Object borax) {
  hop_to(borax, kOverCup);
  co_await tilt(borax, kJugTilt);
  borax.sprite().set(BoraxSp);
  co_await empty(borax);
  hop_to(find("spoon"), kBesideCup);
}

// --- The bowl ---

void SlimeBowlCol::on_trigger_enter(Object item) {
  if (item.name() == "WaterJug2") run(pour_water(item));
  if (item.name() == "Glue") run(pour_glue(item));
  if (item.name() == "Shaver") run(pour_foam(item));
  if (item.name() == "Toothpaste") run(pour_toothpaste(item));
  if (item.name() == "CupBorax") run(pour_borax(item));
}

// Ingredient gives the place in the lists, not the order of pouring: glue (2) follows water (0),
// while borax (1) comes last.
void SlimeBowlCol::bring_in(Ingredient next) const { hop_to(Items.at(next), kBesideBowl); }

Sequence SlimeBowlCol::fill(Object item, Ingredient layer) {
  // The layer grows during the same 3 s in which the item empties.
  grow(VisibleItems.at(layer), kPourTime);
  co_await empty(item);
}

Sequence SlimeBowlCol::pour_water(Object jug) {
  co_await tilt_over_bowl(jug, kJugTilt);
  jug.sprite().set(JugSp);
  co_await fill(jug, kWater);
  bring_in(kGlue);
}

Sequence SlimeBowlCol::pour_glue(Object glue) {
  co_await tilt_over_bowl(glue, 112.94f);
  glue.child(1).hide();  // its cap
  co_await fill(glue, kGlue);
  glue.child(0).audio().pause();
  bring_in(kFoam);
}

Sequence SlimeBowlCol::pour_foam(Object can) {
  co_await tilt_over_bowl(can, 61.04f, {0.01f, 0.82f});
  can.sprite().set(ShaverSp);
  co_await fill(can, kFoam);
  bring_in(kToothpaste);
}

Sequence SlimeBowlCol::pour_toothpaste(Object tube) {
  co_await tilt_over_bowl(tube, 13.762f);
  tube.sprite().set(ToothSp);
  // The tube slides on for the first 2 s of its 3 s pour.
  tube.move_to({-0.74f, 0.97f}, 2).ease(Ease::Linear);
  co_await fill(tube, kToothpaste);
  hop_to(find("spoon-mix"), {2.39f, -0.28f});
}

Sequence SlimeBowlCol::pour_borax(Object cup) {
  co_await tilt_over_bowl(cup, kJugTilt);
  find("Mask").move_local_y(-2.33f, kPourTime).ease(Ease::Linear);
  // The borax layer is built hidden, so it has to be shown for its growth to be seen.
  VisibleItems.at(kBorax).show();
  co_await fill(cup, kBorax);

  move_to_middle(object());
  find("Cloth").move_x(-0.12f, 1).ease(Ease::InOutBack);
  // Caught on its way down, the hand would snap back to a place almost out of view.
  const Object hand = find("HandSlime");
  // The hand waits 1 s while the bowl slides to the middle, then falls for 1 s, so it can be
  // grabbed after 2 s.
  hand.move_y(1.01f, 1).delay(1).ease(Ease::Linear).on_complete(this, [hand] {
    hand.collider().enable();
  });
  // This happens as soon as the borax is poured, without waiting for the hand to land.
  close_drop_zone(object());
}

void move_to_middle(const Object& vessel) {
  vessel.move_x(0, 1).ease(Ease::InOutBack);
  bounce(vessel, 0.3f).ease(Ease::InOutBack);
}

}  // namespace gloop
