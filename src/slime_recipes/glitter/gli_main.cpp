/*
 * Carries the jar scene from event to event: the box opens, Next() swaps the tray for the jars,
 * BottleCap() closes the current jar and makes it ready to shake, and StopShake1() puts it away
 * and calls in its successor. Gliintval picks the current jar, cap and bottle sprite, so it is
 * stepped after the finished jar has been sent out. BottleCap() switches GliDownCheck and the
 * shake detector on together, and StopShake1() switches both off.
 */
#include "slime_recipes/glitter/gli_main.h"

#include "shared/drag_new.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "slime_recipes/glitter/glitter_look.h"
#include "slime_recipes/glitter/shake_deduction.h"

namespace gloop {
namespace {

constexpr int kGlitterBowlScene = 12;
constexpr int kLastJar = 3;
constexpr float kZoomStep = 0.1f;

ShakeDeduction& detector() { return find("ShakeDeduction").get<ShakeDeduction>(); }

}  // namespace

GliMain::GliMain() {
  handle("BoxOpen", &GliMain::BoxOpen);
  handle("Next", &GliMain::Next);
  handle("BottleCap", &GliMain::BottleCap);
  handle("Next1", &GliMain::Next1);
}

void GliMain::on_start() { game().Gliintval = 0; }
void GliMain::on_frame() { leave_on_back_key(); }
void GliMain::Next1() { load_scene(kGlitterBowlScene); }

Sequence GliMain::BoxOpen() {
  zembra::hit(Hand);
  zembra::click();
  Hand.deactivate();
  const Object box = find("box_closed");
  // The closed box stays for another 0.5 s, and without its collider it can't be pressed again
  // meanwhile.
  box.collider().disable();
  box.destroy_after(0.5f);
  co_await seconds(0.5f);
  OpenBox.activate();
}

Sequence GliMain::Next() {
  zembra::particles_1();
  const Object next = find("next");
  next.get<TouchButton>().disable();
  next.destroy_after(0.3f);
  co_await seconds(0.3f);
  for (const int i : {0, 1}) {
    PreScene.at(i).deactivate();
    NextScene.at(i).activate();
  }
}

Sequence GliMain::BottleCap() {
  const Object cap = Cap.at(game().Gliintval);
  cap.child(0).hide();
  cap.get<TouchButton>().disable();
  // As a child of the jar, the cap goes along when the jar is moved and sent out.
  cap.set_parent(jar());
  hop_to(cap, jar().position() + kCapOnJar, 1, 1);
  co_await seconds(1);

  jar().move_x(0, 0.5f).ease(Ease::InBack);
  Cam.move_y(-0.71f, 0.5f).ease(Ease::Linear);
  co_await zoom(kZoomStep);

  detector().enable();
  jar().collider().enable();
  show_icons(true);
  GliDownCheck = true;
}

Object GliMain::jar() const { return Jars.at(game().Gliintval); }

void GliMain::show_icons(bool shown) const {
  for (const Object& icon : MobileIcon) icon.sprite().set_enabled(shown);
}

Sequence GliMain::zoom(float step) const { return zoom_in_steps(Cam, step, 8, 0.05f); }

void GliMain::shake(const Object& shaking) const {
  shaking.show();
  shaking.clips().enable();
  wiggle(jar(), 2);
  // The detector calls this on each frame in which the device is shaken, so a sound that is
  // already playing must not start over.
  find("ShakeSound").audio().play_if_silent();
}

void GliMain::rest(const Object& shaking) const {
  shaking.clips().disable();
  jar().turn_to(0, 0.2f).ease(Ease::Linear);
  find("ShakeSound").audio().pause();
}

// --- The end of a shake ---

void MixingStop::StopShake1() {
  GliMain& scene = find_component<GliMain>();
  find("ShakeSound").audio().stop();
  scene.show_icons(false);
  zembra::particles_2();
  praise();
  scene.GliDownCheck = false;
  // Left on, it would show the icons and set GliDownCheck again on the next still frame.
  detector().disable();
  scene.jar().child(GliMain::kShakingChild).clips().disable();
  send_out(scene.jar(), -10, 1, Ease::InBack);
  run(CamPosition());

  if (game().Gliintval >= kLastJar) {
    slide_in("next1", 3.6f, Ease::OutBack);
    return;
  }
  // From here on jar() is the next one. The last jar has returned above, which keeps the index
  // within 0 to 3.
  ++game().Gliintval;
  const Object bottle = find("blue");
  hop_to(scene.jar(), kJarPlace, 1, 1).delay(2);
  hop_to(bottle, kGlitterBottlePlace, 1, 1).delay(2);
  hand_out<DragNew>(bottle);
  bottle.sprite().set(scene.NoCuttSp.at(game().Gliintval));
}

Sequence MixingStop::CamPosition() {
  const GliMain& scene = find_component<GliMain>();
  scene.Cam.move_y(0, 0.5f).ease(Ease::Linear);
  // Takes back BottleCap()'s zoom: eight steps of 0.1 the other way.
  co_await scene.zoom(-kZoomStep);
}

}  // namespace gloop
