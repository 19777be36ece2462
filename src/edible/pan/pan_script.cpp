/*
 * Runs the pan step up to the stirring: the bag over the pan waits for the scissors, the cut pours
 * the marshmallows and puts the oil in the bag's place, and once the oil is poured the stirring
 * tool slides in.
 */
#include "edible/pan/pan_script.h"

#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr Vec2 kPourPoint{-0.65f, 1.57f};

}  // namespace

void PanScript::on_start() { ZembraAds::ShowBanner(ZembraAds::BottomSmart); }

Sequence PanScript::Kainchi() {
  co_await pour_marshmallows();
  zembra::very_good();
  swap_bag_for_oil();
}

void PanCol::on_trigger_enter(Object item) {
  if (item.name() == "Marshmallow") run(await_scissors(item, kPourPoint, Kainchi, {-1.56f, 2.02f}));
  if (item.name() == "Oil") run(take_oil(item));
}

Sequence PanCol::take_oil(Object bottle) {
  co_await pour_oil(bottle, kPourPoint, object().child(1));
  find("Mixer1").move_x(2.5f, 1).ease(Ease::OutBack);
  find("Smoke").particles().play();
}

}  // namespace gloop
