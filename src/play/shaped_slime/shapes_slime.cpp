/*
 * Runs the game as a chain of steps, each of which uncovers the means to the next. Shape() dresses
 * the cutter and enables it, ImagCut() presses the shape and brings the jar, the drop zone's
 * pour() adds the glitter and slides in the next button, and Next() swaps the work for the
 * finished result. The chosen number in A joins the first step to the last, and the objects in
 * between are found by the names that the scene gave them.
 */
#include "play/shaped_slime/shapes_slime.h"

#include "shared/drag_base.h"
#include "shared/list_sweep.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {

ShapesSlime::ShapesSlime() {
  // These names are the messages that the scene's buttons and list send, and must match them.
  handle("Shape", &ShapesSlime::Shape);
  handle("ImagCut", &ShapesSlime::ImagCut);
  handle("Next", &ShapesSlime::Next);
  handle("bTNS", &ShapesSlime::bTNS);
}

void ShapesSlime::on_start() {
  ZembraAds::Hide_Banner();
  sweep_list(*this, "P");
}

void ShapesSlime::Shape(int Select) {
  zembra::click();
  A = Select;
  find("hand").show();
  const Object cutter = find("Imag");
  cutter.sprite().set(Shapesss.at(Select));
  cutter.show();
  cutter.get<TouchButton>().enable();
  find("Imag1").sprite().set(Withoutglitter.at(Select));
  find("Imag2").sprite().set(Withglitter.at(Select));
  cutter.set_scale({1, 1});
  Panelsss.deactivate();
}

Sequence ShapesSlime::ImagCut() {
  // The button stays on for the first half second, and a second tap must not cut again.
  if (std::exchange(cut_, true)) co_return;
  co_await seconds(0.5f);

  const Object cutter = find("Imag");
  const Object shape = find("Imag1");
  find("hand").hide();
  zembra::hit(cutter);
  cutter.get<TouchButton>().disable();
  shape.show();
  find("Imagdown").hide();
  zembra::good_job();
  for (const Object& part : {cutter, shape}) {
    part.punch_scale({0.2f, 0.2f}, 0.5f, 1, 0.5f).ease(Ease::Linear);
  }
  hop_to(find("Gli"), SHAPECOL::kJarWaits).delay(1);
  co_await seconds(0.4f);

  for (const Object& part : {cutter, shape}) part.set_scale({1, 1});
}

Sequence ShapesSlime::Next() {
  co_await seconds(0.3f);
  for (int i = 0; i < 5; ++i) SceneClose.at(i).deactivate();
  zembra::nice();
  zembra::particles_2();
  AllPlayersss.at(A).activate();
}

void ShapesSlime::bTNS(int SELECT) {
  if (SELECT == kAgain) reload_scene();
  if (SELECT == kHome) go_home();
}

Sequence SHAPECOL::pour(Object jar) {
  take(jar);
  hop_to(jar, kJarPours, 0.5f);
  jar.turn_to(kJarTilt, 0.5f).ease(Ease::Linear);
  // Both moves take half a second, so the jar is in place and tipped before anything pours.
  co_await seconds(0.5f);

  play_stream(jar.child(0));
  // The glitter goes on brightening for two seconds after the pouring ends.
  find("Imag2").fade_to(1, 5);
  jar.clips().enable();
  co_await seconds(3);

  zembra::amazing();
  slide_in("next", -4.13f, Ease::InOutBack);
}

}  // namespace gloop
