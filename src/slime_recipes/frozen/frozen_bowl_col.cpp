/*
 * Fills the bowl from four containers and moves the recipe on after pours and kneads. An item that
 * touches the bowl is looked up by name, and its index is the step, which also picks the layer to
 * grow and the next thing to bring. The kneads are ended by the FrozenStop methods, which events
 * in the hands' clips call. Water and glue lead to the first knead, glitter and borax to the
 * second, and the snow to the third.
 */
#include "slime_recipes/frozen/frozen_bowl_col.h"

#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_recipes/frozen/drag_frozen.h"
#include "slime_recipes/frozen/frozen_mixing_script.h"

namespace gloop {
namespace {

enum Step { kPourWater, kPourGlue, kPourGlitter, kPourBorax };

struct Ingredient {
  std::string_view name;
  // World place to pour from. The first two suit the bowl at x -2.1, the last two the bowl after
  // it has moved to x 0.
  Vec2 point;
  float angle;
  std::string_view mask = {};  // its level,
  float drained = 0;           // and the local y to which that sinks
};

// By Step, as the layers are.
constexpr Ingredient kIngredients[] = {{"WaterJug2", {-1.02f, 1.38f}, 69.88f},
                                       {"Glue", {-1.02f, 1.38f}, 120.704f, "Mask", -1.61f},
                                       {"Gli", {1.31f, 1.38f}, 120.704f, "Mask1", -1.61f},
                                       {"CupBorax", {1.31f, 1.38f}, 76.25f, "Mask3", -2.2f}};
constexpr float kPourTime = 3;
constexpr Vec2 kBesideCentredBowl{3.83f, -0.29f};

// The delay leaves time for what was set off just before, such as the bowl's move, which ends
// after two seconds.
void lower(const Object& hand) { hand.move_y(1.26f, 1).ease(Ease::InBack).delay(1.5f); }

// The hand loses its drag and one box collider, and leaves; the slime comes to rest.
void finish_knead(const Object& hand) {
  take(hand);
  hand.remove<BoxCollider>();
  hand.move_y(6.51f, 0.5f).ease(Ease::Linear);
  hand.clips().disable();
  find("Mixing").clips().disable();
  find("MixingSound").audio().stop();
  find("Part1").particles().stop();
}

}  // namespace

void FrozenBowlCol::on_trigger_enter(Object item) {
  // An item with another name, such as a hand, matches no step and is ignored.
  for (int step = 0; step < std::ssize(kIngredients); ++step) {
    if (item.name() == kIngredients[step].name) run(pour(item, step));
  }
}

Sequence FrozenBowlCol::pour(Object item, int step) {
  const Ingredient& ingredient = kIngredients[step];
  accept(item);
  if (step == kPourWater) {
    item.move_to(ingredient.point, 1).ease(Ease::Linear);
  } else {
    hop_to(item, ingredient.point);
  }
  tilt_to(item, ingredient.angle);
  co_await seconds(1);

  if (step == kPourWater) {
    item.sprite().set(JugSp);
  } else {
    // Children 0 and 1 are the stream and the lid, in the order in which the scene spawns them.
    item.child(1).hide();  // its lid
    find(ingredient.mask).move_local_y(ingredient.drained, kPourTime).ease(Ease::Linear);
  }
  play_stream(item.child(0));
  Initems.at(step).show();  // the first knead has hidden them all
  // Takes as long as the mask takes to sink, so the bowl fills while the container empties.
  grow(Initems.at(step), kPourTime);
  co_await seconds(kPourTime);

  praise();
  send_out(item);
  bring_next(step);
}

void FrozenBowlCol::bring_next(int step) const {
  const Object hand = Outitems.at(kHand);
  switch (step) {
    case kPourWater:
      hop_to(Outitems.at(kGlue), {2.38f, -0.29f});
      break;
    case kPourGlue:
      object().move_x(0, 1).ease(Ease::InBack).delay(1);
      lower(hand);
      break;
    case kPourGlitter:
      // The first knead's end took the drag from the hand, so it needs a new one, with the bar set
      // again. The hand is still above the view and comes down only after the borax.
      hand.add<DragFrozen>().Bar = Bar;
      find_component<FrozenMixingScript>().CheckAni = false;
      hop_to(Outitems.at(kBorax), kBesideCentredBowl);
      break;
    case kPourBorax:
      lower(hand);
      break;
  }
}

Sequence FrozenBowlCol::bring_last_hand() {
  co_await seconds(2);
  lower(find("HandSlime1"));
}

// --- The ends of the three kneads ---

void MixingStop::FrozenStop1() {
  finish_knead(HandSlime);
  // Only held, since the later kneads use the same bar; FrozenStop3 destroys it.
  hold_bar(find("BarMixing"));
  hop_to(find_component<FrozenBowlCol>().Outitems.at(FrozenBowlCol::kGlitter), kBesideCentredBowl);
  zembra::good_job();
  zembra::particles_2();
}

void MixingStop::FrozenStop2() {
  finish_knead(HandSlime);
  hold_bar(find("BarMixing"));
  find("MixingDown").sprite().set_alpha(1);
  find("SnowPart").particles().play();
  const Object snow = find("Snow");
  snow.show();
  // Fully visible after five seconds. The hand that BarAdd() sends waits 2 s, then 1.5 s in
  // lower(), and moves for one more.
  snow.fade_to(1, 3).delay(2);
  find_component<FrozenBowlCol>().BarAdd();
  zembra::amazing();
  zembra::particles_3();
}

void MixingStop::FrozenStop3() {
  finish_knead(find("HandSlime1"));
  find("SnowPart").particles().stop();
  find("BarMixing").destroy();
  zembra::splendid();
  zembra::particles_1();
  slide_in("next1", 3.82f);
}

}  // namespace gloop
