/*
 * Handles a tray item, a kit's tool and the kneading hand in one class, told apart by tip() and
 * kneads(). A press stores the scale in dft1, which also marks the object as held until let_go
 * restores it. Only the hand reacts to movement: it turns the mix while it moves and holds it when
 * it stops.
 */
#include "slime_recipes/cosmetic/drag_cosmetic.h"

#include "shared/mixing_stop.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/cosmetic/slots.h"

namespace gloop {

void DragCosmetic::picked_up() {
  dft1 = object().scale();
  object().set_scale({1, 1, 1});
  if (tip()) tip().activate();
}

std::optional<Rect> DragCosmetic::limits() const {
  if (kneads()) return Rect{-0.3f, 1.24f, 1.5f, 3.02f};
  return std::nullopt;
}

void DragCosmetic::dragged() {
  if (kneads()) object().take_changed() ? knead() : rest();
}

void DragCosmetic::let_go() {
  if (!dft1) return;
  go_back();
  // Emptying dft1 here makes a later let_go return at once, so a release and on_disable cannot
  // both act on one press.
  object().set_scale(*std::exchange(dft1, {}));
  if (tip()) {
    tip().deactivate();
    ScratchSound.audio().pause();
  }
  if (kneads()) rest();
}

// A second finger may close the tray of an item that is held, which then gets no release.
void DragCosmetic::on_disable() {
  if (!object().active() && !tip() && !kneads()) let_go();
}

Object DragCosmetic::tip() const {
  for (std::size_t slot = 0; slot < kCosmeticSlots.size(); ++slot) {
    if (object().tag() == kCosmeticSlots[slot].tool_tag) return Toolobj.at(slot);
  }
  return {};
}

void DragCosmetic::knead() {
  // True only for the first movement of the hand, when the mix appears at full alpha and replaces
  // what lay on the slime.
  if (!std::exchange(game().Anim, true)) {
    Fani.fade_to(1, 0);
    for (const Object& ingredient : Allobjs) ingredient.destroy();
  }
  MixingSound.audio().play_if_silent();
  Fani.show();
  start_look(Fani);
  turn_.advance(Fani, 3);
  object().clips().enable();
}

void DragCosmetic::rest() const {
  hold_mix(Fani);
  MixingSound.audio().pause();
  object().clips().disable();
}

void MixingStop::StopCosmeticHand() {
  const Object hand = cosmetic_scene().HandSlime;
  const DragCosmetic& kneading = hand.get<DragCosmetic>();
  slide_in("next", 3.82f, Ease::InOutBack);
  hand.destroy();
  stop_look(kneading.Fani);
  kneading.MixingSound.audio().stop();
  praise();
  zembra::particles_2();
}

}  // namespace gloop
