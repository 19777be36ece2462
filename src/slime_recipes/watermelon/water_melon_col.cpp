/*
 * Answers whatever is carried onto the melon or its bowl, told apart by the item's name. The spoon
 * runs scoop, which moves one ball from melon to bowl and hands the spoon back until the fourth.
 * The candy pack runs pour_gummies, which fills the bowl, brings in the oven and makes the bowl
 * draggable.
 */
#include "slime_recipes/watermelon/water_melon_col.h"

#include "shared/drag.h"
#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_recipes/watermelon/water_melon_cutting.h"

namespace gloop {
namespace {

// Scoops count from 0, so A runs from 0 to 3, one for each hole and ball.
constexpr int kLastScoop = 3;

// Ends as the spoon begins to turn back.
Sequence dip(Object spoon) {
  tilt_to(spoon, 11.06f, 0.5f);
  co_await seconds(0.5f);
  tilt_to(spoon, 0, 0.5f);
}

}  // namespace

void WaterMelonCol::on_trigger_enter(Object item) {
  if (item.name() == "SpoonWaterMelon") run(scoop(item));
  if (item.name() == "candy-pack") run(pour_gummies(item));
}

Sequence WaterMelonCol::scoop(Object spoon) {
  zembra::hit(spoon);
  take(spoon);
  find("hand").hide();
  // For the first hole, at {-1, 0.02}, the scene worked out {-2.41, 0.02}, which puts the spoon's
  // head over it.
  hop_to(spoon, PSTS.at(A));
  co_await seconds(1);

  co_await dip(spoon);
  find("click_1").audio().play();
  spoon.child(0).show();
  object().child(A).show();
  co_await seconds(1);

  hop_to(spoon, kMelonSpoonPlace, 1, 1);
  co_await seconds(0.5f);

  co_await dip(spoon);
  spoon.child(0).hide();
  find("B", A).show();
  praise();
  co_await seconds(1);

  // After the fourth ball the spoon is not handed back, so A never passes the last hole.
  if (A >= kLastScoop) {
    slide_in("next", 3.87f, Ease::Linear).delay(1);
    praise();
    zembra::particles_1();
    co_return;
  }
  ++A;
  find("hand").show();
  hand_out<Drag>(spoon);
}

Sequence WaterMelonCol::pour_gummies(Object pack) {
  zembra::hit(pack);
  take(pack);
  pack.sprite().set(Pack);
  hop_to(pack, {1.24f, 1.32f});
  tilt_to(pack, 61.3f, 0.5f);
  co_await seconds(1);

  play_stream(pack.child(0));
  co_await seconds(0.5f);
  // Five gummies at 0.3 s each, after the 0.5 s above, keep the stream's sound going for 2 s.
  for (int i = 0; i < kGummyCount; ++i) {
    find("G", i).show();
    co_await seconds(0.3f);
  }
  pack.child(0).audio().pause();
  co_await seconds(1);

  const Object bowl = find("BowlWaterMelon");
  praise();
  send_out(pack, 7);
  bowl.move_x(2.89f, 1).ease(Ease::InOutBack).delay(0.5f);
  hop_to(find("Oven"), {-1.85f, 0.77f}).ease(Ease::InOutBack).delay(2);
  co_await seconds(2);

  // The bowl is now a thing to carry.
  find("hand1").show();
  bowl.add<Drag>();
  bowl.remove<Body>();
  remove();
}

}  // namespace gloop
