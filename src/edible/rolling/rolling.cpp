/*
 * Runs the stamping of three rounds from the rolled dough. Each tap stamps a round where the
 * cutter stands, then moves the cutter on and changes the message that its next tap sends, so the
 * taps arrive as cutter, Cutter1 and Cutter2.
 */
#include "edible/rolling/rolling.h"

#include "edible/drag_eadible.h"
#include "shell/game_manager.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr float kCutterRests = 2;  // seconds on each round

}  // namespace

ColorOreo::ColorOreo() {
  handle("cutter", &ColorOreo::cutter);
  handle("Cutter1", &ColorOreo::Cutter1);
  handle("Cutter2", &ColorOreo::Cutter2);
}

void ColorOreo::on_start() {
  dough().activate();
  find("Bottle").get<DragEadible>().Fani = dough();
  // The same colour index picks the dough and this picture, so AllAni and Cut must be in the same
  // order of colours.
  for (const Object& round : CuttingObj) round.sprite().set(Cut.at(game().Eadblecolor));
}

void ColorOreo::cutter() {
  stamp(0);
  move_on({0.8f, 0.42f}, "Cutter1");
}

void ColorOreo::Cutter1() {
  stamp(1);
  move_on({-0.08f, -0.79f}, "Cutter2");
}

Sequence ColorOreo::Cutter2() {
  stamp(2);
  // Leaves after the same rest that the sequence waits out below, so the dough goes just as the
  // cutter sets off.
  CutterObj.move_x(10, 1).delay(kCutterRests);
  co_await seconds(kCutterRests);

  dough().deactivate();
  for (const Object& round : CuttingObj) {
    bounce(round, 0.2f);
    co_await seconds(0.5f);
  }
  zembra::particles_1();
  zembra::splendid();
  bring_in_next();
}

Object ColorOreo::dough() const { return AllAni.at(game().Eadblecolor); }

void ColorOreo::stamp(int round) const {
  zembra::hit(CutterObj);
  // Taps stay off until the hop ends and calls EnabCutter(). The third stamp has no hop after it,
  // so they stay off for good.
  zembra::but_off(CutterObj);
  wiggle(CutterObj, 10);
  CuttingObj.at(round).show();
  CuttingObj.at(round).set_position(CutterObj.position());
}

void ColorOreo::move_on(Vec2 place, std::string next_tap) {
  hop_to(CutterObj, place, 0.5f)
      .ease(Ease::OutQuad)
      .delay(kCutterRests)
      .on_complete(this, &ColorOreo::EnabCutter);
  CutterObj.get<TouchButton>().TouchDown = std::move(next_tap);
}

}  // namespace gloop
