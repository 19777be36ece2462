/*
 * Carries the make-up step from the item's arrival at the bowl to the finished mix. The tag of
 * what touches the bowl picks one of three sequences, and the scraper, tagged "Make4", works for
 * as long as it stays in contact. Each path ends by calling the spoon, after which StopMakeUp
 * closes the stirring. The chosen colour, Makeupint, selects the sprites and completes the names
 * of the numbered objects, so it must be set before an item arrives.
 */
#include "slime_recipes/makeup/bowl_makeup.h"

#include "shared/drag_base.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/makeup/makeup_slime.h"

namespace gloop {
namespace {

const Makeupslime& scene() { return find_component<Makeupslime>(); }

// Turns a lipstick or a bottle over, above the slime, and takes its top off.
Sequence upend(Object item) {
  take(item);
  hop_then_tilt(item, kOverBowl, kUpended);
  co_await seconds(1);
  // Child 0 is the stick of the lipstick or the cap of the polish.
  item.child(0).hide();
}

}  // namespace

// Looks the scene's objects up once, 0.1 s after the start. The sequences use these fields without
// looking again.
Sequence BowlMakeup::AllObjs() {
  co_await seconds(0.1f);
  Hand = find("hand");
  Tool = find("tool");
  Hitpar = find("Hit_03");
  SpoonMakeUp = find("SpoonMakeUp");
  NailSurface = find("NailSurface");
  Scratch = find("Scratch");
}

void BowlMakeup::on_trigger_enter(Object other) {
  if (other.tag() == "Make1") run(lay_down_kit(other));
  if (other.tag() == "Make2") run(break_lipstick(other));
  if (other.tag() == "Make3") run(pour_polish(other));
}

void BowlMakeup::on_trigger_stay(Object other) {
  if (other.tag() == "Make4") scratch(other);
}

Sequence BowlMakeup::lay_down_kit(Object kit) {
  take(kit);
  hop_to(kit, kKitOnBowl);
  co_await seconds(1);

  Hand.show();
  hop_to(Tool, kScraperWaits);
  // Kit1 is the scraper, whose collider is off until now, so it cannot scrape before the kit has
  // landed.
  Kit1.collider().enable();
}

Sequence BowlMakeup::break_lipstick(Object lipstick) {
  co_await upend(lipstick);

  const Object pieces = scene().LipstickSurface;
  // The pieces take the same stick picture that LipBtns put on the lipstick.
  const Sprite stick = scene().LipssDown.at(game().Makeupint);
  pieces.activate();
  pieces.sprite().set(stick);
  pieces.child(0).sprite().set(stick);
  lipstick.move_x(8, 1).delay(0.5f);
  co_await seconds(0.5f);

  Hitpar.particles().play();
  call_spoon();
  praise();
}

Sequence BowlMakeup::pour_polish(Object polish) {
  co_await upend(polish);

  play_stream(find("M", game().Makeupint));
  NailSurface.fade_to(1, 3);
  NailSurface.sprite().set(scene().Nialsurface.at(game().Makeupint));
  // The delay equals both the fade and the wait below, so the bottle leaves just as the slime is
  // fully coloured.
  polish.move_x(8, 1).delay(3);
  co_await seconds(3);

  Hitpar.particles().play();
  call_spoon();
}

// Runs again on each contact report, so every call does one small step of the scraping.
void BowlMakeup::scratch(const Object& tool) {
  const Object surface = find("KitSurface");
  const Object dust = find("P", game().Makeupint);
  Hand.hide();
  surface.sprite().set(scene().Kitsurface.at(game().Makeupint));
  dust.particles().play();
  // The dust is moved out of the kit, which is destroyed at the end and would take its children
  // along.
  dust.set_parent(find("GameObject"));
  Scratch.audio().play_if_silent();

  SpriteRenderer& powder = find("kit1").sprite();
  if (powder.alpha() > 0) {
    // The slime gains 0.01 while the kit loses 0.005. From a full alpha of 1, 50 calls give A =
    // 0.5 and powder 0.75; A reaches 1 after about 100 calls, hence the cap, and the powder runs
    // out after about 200.
    A += 0.01f;
    powder.color = kWhite.with_alpha(powder.alpha() - 0.005f);
    surface.fade_to(std::min(A, 1.0f), 1).delay(0.2f);
    return;
  }
  tool.destroy();
  Kit.destroy();
  surface.fade_to(1, 1);
  Scratch.audio().pause();
  call_spoon();
  praise();
}

void BowlMakeup::call_spoon() const { hop_to(SpoonMakeUp, {3, -0.56f}, 2); }

void MixingStop::StopMakeUp() {
  find("SpoonMakeUp").destroy();
  find("MixingSound").audio().stop();
  // With Makeupint 2 this finds "Ani2", the mix built for that colour.
  hold_mix(find("Ani", game().Makeupint));
  praise();
  zembra::particles_2();
  slide_in("next", 4, Ease::Linear);
}

}  // namespace gloop
