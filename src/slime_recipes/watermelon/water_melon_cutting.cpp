/*
 * Leads from the tap on the knife to the first scoop. Cut slices the melon, clears away the top,
 * the line and the knife, then moves the half aside and brings in bowl and spoon. The scoops
 * themselves are handled by WaterMelonCol, and Next leaves for the gummy step.
 */
#include "slime_recipes/watermelon/water_melon_cutting.h"

#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"

namespace gloop {
namespace {

constexpr int kGummyEntry = 18;

}  // namespace

WaterMelonCutting::WaterMelonCutting() {
  handle("Cut", &WaterMelonCutting::Cut);
  handle("Next", &WaterMelonCutting::Next);
}

void WaterMelonCutting::on_frame() { leave_on_back_key(); }

Sequence WaterMelonCutting::AllObjs() {
  co_await seconds(0.05f);
  Hand1 = find("Hand1");
  Hand = find("hand");
  W1 = find("W1");
  W2 = find("W2");
  CutSound = find("CutSound");
  WatermelonBelow = find("WaterMeloenBelow");
  Bowl = find("bowl");
  SpoonWaterMelon = find("SpoonWaterMelon");
}

Sequence WaterMelonCutting::Cut() {
  // One tap is enough: a second would run the cut again on objects that are destroyed below.
  Knifee.get<TouchButton>().disable();
  Hand1.hide();
  hop_to(Knifee, {1.34f, -0.52f}).ease(Ease::OutQuad);
  Knifee.rotate_to({-78.48f, 0, 0}, 1).ease(Ease::InOutBack).delay(0.5f);
  Knifee.move_x(-1.63f, 2).ease(Ease::Linear).delay(1);
  W1.move_y(0.07f, 3).delay(1.5f);
  co_await seconds(1);

  // The knife starts its slide after 1 s, so the sound begins with it.
  CutSound.audio().play();
  co_await seconds(3);

  for (const Object& done : {W1, W2, Knifee}) done.destroy();
  // This x must equal that of kOpenMelon in the scene, from which the spoon's places are worked
  // out.
  WatermelonBelow.move_x(-2.41f, 1).ease(Ease::InOutBack).delay(0.5f);
  co_await seconds(1);

  hop_to(Bowl, {2.23f, -0.49f}).ease(Ease::OutQuad);
  hop_to(SpoonWaterMelon, kMelonSpoonPlace).ease(Ease::OutQuad);
  co_await seconds(0.5f);

  Hand.show();
}

Sequence WaterMelonCutting::Next() {
  find("next").get<TouchButton>().disable();
  co_await seconds(0.5f);
  load_through_loading_screen(kGummyEntry);
}

}  // namespace gloop
