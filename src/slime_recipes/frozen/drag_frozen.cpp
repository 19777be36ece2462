/*
 * Turns the drag of a tool into stirring or kneading. The overrides of DragBase keep the spoon and
 * the hand in fixed rectangles, and a frame without movement goes to rest(), which holds the bar,
 * the clips and the sound. An object for which limits() gives nothing has no work to do here: it
 * only follows and goes back.
 */
#include "slime_recipes/frozen/drag_frozen.h"

#include "slime_recipes/frozen/frozen_bowl_col.h"
#include "slime_recipes/frozen/frozen_mixing_script.h"

namespace gloop {

DragFrozen::DragFrozen()
    : DragBase(Cursor::AlwaysShown,
               {"MixingSound1", "WaterJug1", "Part", "MixingSound", "Part1", "Mixing"}) {}

std::optional<Rect> DragFrozen::limits() const {
  if (is_hand()) return Rect{-0.96f, 1.33f, 0.94f, 2.36f};
  if (is("spoon")) return Rect{-2.89f, -0.18f, -2.04f, 0.59f};
  return std::nullopt;
}

void DragFrozen::dragged() {
  if (!limits()) return;
  if (!object().take_changed()) return rest();
  run_bar(Bar);
  is_hand() ? knead() : stir();
}

void DragFrozen::let_go() {
  go_back();
  if (limits()) rest();
  if (is("spoon")) prop("Part").particles().pause();
}

void DragFrozen::knead() {
  prop("MixingSound").audio().play_if_silent();
  // The exchange sets the flag and gives its old value, so only the first moving frame of a knead
  // hides the layers; FrozenBowlCol clears it for the second.
  if (!std::exchange(find_component<FrozenMixingScript>().CheckAni, true)) {
    for (const Object& layer : find_component<FrozenBowlCol>().Initems) layer.hide();
  }
  prop("Part1").particles().play_if_idle();
  const Object mix = prop("Mixing");
  mix.fade_to(1, 1);
  mix.clips().enable();
  // This clip carries the events that end a knead. As rest() disables it, only time spent moving
  // counts.
  object().clips().enable();
  turn_.advance(mix, 1).ease(Ease::Linear);
}

void DragFrozen::stir() const {
  prop("MixingSound1").audio().play_if_silent();
  prop("Part").particles().play_if_idle();
  prop("WaterJug1").show();
  prop("WaterJug1").clips().enable();
}

void DragFrozen::rest() const {
  hold_bar(Bar);
  if (!is_hand()) {
    prop("WaterJug1").clips().disable();
    prop("MixingSound1").audio().stop();
    return;
  }
  hold_mix(prop("Mixing"));
  prop("Part1").particles().stop();
  object().clips().disable();
  prop("MixingSound").audio().pause();
}

}  // namespace gloop
