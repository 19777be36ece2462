/*
 * Runs the choice of flavour: bottles drop in, a tap fixes the colour of the pouring bottle and
 * the syrup, the bottles leave and the pan arrives. The squishy toy skips straight to the pan.
 * Taps count only between the last bottle's landing and the first choice.
 */
#include "slime_mixing/flavour/mixing_flavour.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {
namespace {

constexpr int kSquishyToyScene = 27;

}  // namespace

MixingFlavour::MixingFlavour() {
  handle("Colors", &MixingFlavour::Colors);
  handle("Next", &MixingFlavour::Next);
}

void MixingFlavour::on_start() {
  if (game().SquishyToy) {
    fill_bottle(kSquishyToyFlavour);
    bring_in_pan(0, 0);
  } else {
    run(ColorJump());
  }
  run(AllObj());
}

Sequence MixingFlavour::AllObj() {
  co_await seconds(0.1f);
  // Colors destroys Cnavas, so it must be found before the buttons go live. With seven bottles at
  // half a second each that is after 3.5 s, well past this wait.
  Color1 = find("Color");
  Cnavas = find("Canvas");
}

void MixingFlavour::on_frame() { leave_on_back_key(); }

Sequence MixingFlavour::ColorJump() {
  for (const Object& bottle : FlavourAll) {
    bottle.move_local_y(-0.45f, 0.5f).ease(Ease::InOutBounce);
    co_await seconds(0.5f);
    WooshSound.audio().play();
  }
  Text1.move_y(2.24f, 1).ease(Ease::InOutBack);
  allow_choice(true);
}

void MixingFlavour::Colors(int select) {
  // The buttons count from 1 and the lists from 0: button 3 gives flavour 2.
  const int flavour = select - 1;
  // A second finger may have pressed another bottle before the buttons were switched off.
  if (!FlavourAll.at(flavour).get<TouchButton>().enabled()) return;
  game().ColorVal = flavour;
  zembra::click();
  fill_bottle(flavour);
  FlavourAll.at(flavour).punch_scale({0.8f, 0.8f}, 0.5f, 1, 0.5f).ease(Ease::Linear);
  Cnavas.destroy();
  allow_choice(false);
  run(BottleBahir());
}

Sequence MixingFlavour::BottleBahir() {
  co_await seconds(0.5f);
  // The last bottle leaves first. No wait follows the front one, so seven bottles take six gaps of
  // 0.2 s, 1.2 s in all, before the pan is called.
  for (auto bottle = FlavourAll.rbegin(); bottle != FlavourAll.rend(); ++bottle) {
    bottle->move_local_x(-10, 0.5f).ease(Ease::InBack);
    WooshSound.audio().play();
    if (*bottle != FlavourAll.front()) co_await seconds(0.2f);
  }
  Text1.destroy();
  bring_in_pan(0.5f, 1.5f);
}

void MixingFlavour::Next() { load_scene(game().SquishyToy ? kSquishyToyScene : kActivityHub); }

// Coler and Drops must share one order, as the same index picks from both.
void MixingFlavour::fill_bottle(int flavour) const {
  Flav.sprite().set(Coler.at(flavour));
  Color1.sprite().set(Drops.at(flavour));
}

void MixingFlavour::bring_in_pan(float pan_delay, float bottle_delay) const {
  Bg.sprite().color = kWhite;
  hop_to(Frypan, {0, -0.59f}, 2, 1).delay(pan_delay);
  Flav.move_x(4, 1).ease(Ease::InOutBack).delay(bottle_delay);
}

void MixingFlavour::allow_choice(bool allowed) const {
  for (const Object& bottle : FlavourAll) bottle.get<TouchButton>().set_enabled(allowed);
}

}  // namespace gloop
