/*
 * Drags ingredients and the tools that stir the cup, the bowl and the recipe mixes. An object with
 * limits() is a tool: dragged sends it to the stir method for its container while take_written()
 * is true and to rest otherwise, and a release rests it too. The stir methods start sounds and
 * animations that rest halts, so a change to one side needs its match in the other.
 */
#include "shared/drag_borax.h"

#include "shared/drag.h"

namespace gloop {

DragBorax::DragBorax()
    : DragBase(
          Cursor::ShownOnRelease,
          {"MixingSound", "Part1", "mix-3", "MixingSound1", "WaterJug1", "Part", "White", "Iron",
           "Fani", "mix-1", "BoraxMix", "water", "ShavingLayer", "ToothPasteL", "Gluee"}) {}

void DragBorax::picked_up() {
  // Spoons needs two entries by now: at(0) here and at(1) on release throw if they are absent.
  if (is("spoon-mix")) object().sprite().set(Spoons.at(0));
  if (is("HandSlime")) object().clips().enable();
  machine_part_picked_up(object());
}

std::optional<Rect> DragBorax::limits() const {
  if (is("HandSlime")) return Rect{-0.96f, 1.33f, 0.94f, 2.36f};
  if (is("spoon-mix")) return Rect{-2.45f, -0.91f, -0.51f, 0.77f};
  if (is("spoon")) return Rect{-2.89f, -0.18f, -2.04f, 0.59f};
  if (is("HAND1")) return Rect{-1.53f, -3.36f, -0.52f, -1.95f};
  if (is("HAND")) return Rect{-3.1f, -3.84f, -0.57f, -0.82f};
  if (is("mixer-spoon")) return Rect{-3.1f, -1.61f, -0.57f, 0.87f};
  return std::nullopt;
}

void DragBorax::dragged() {
  if (!limits()) return;
  if (!object().take_written()) {
    rest();
  } else if (is("spoon")) {
    stir_cup();
  } else if (is("spoon-mix") || is("HandSlime")) {
    stir_bowl();
  } else {
    stir_recipe_mix();
  }
}

void DragBorax::let_go() {
  go_back();
  if (limits()) rest();
  if (is("HandSlime")) object().clips().disable();
  if (is("spoon-mix")) object().sprite().set(Spoons.at(1));
  // rest leaves these particles running, so they pause on release and not whenever the spoon is
  // still.
  if (is("spoon")) prop("Part").particles().pause();
  machine_part_let_go(object());
}

void DragBorax::stir_cup() const {
  run_bar(Bar);
  prop("MixingSound1").audio().play_if_silent();
  prop("Part").particles().play_if_idle();
  prop("WaterJug1").show();
  prop("WaterJug1").clips().enable();
}

void DragBorax::stir_bowl() {
  run_bar(Bar);
  prop("MixingSound").audio().play_if_silent();
  // The first stir hides "BoraxMix" for either tool; the four layers go with the spoon alone.
  if (begin_glue_bowl_stir()) {
    prop("BoraxMix").hide();
    if (is("spoon-mix")) {
      for (const char* layer : {"water", "ShavingLayer", "ToothPasteL", "Gluee"})
        prop(layer).hide();
    }
  }
  const Object mix = prop("mix-3");
  prop("Part1").particles().play_if_idle();
  mix.fade_to(1, 1);
  mix.clips().enable();
  turn_.advance(mix, 1);
}

// The mix of a recipe's own tool; "HAND" turns none.
Object DragBorax::recipe_mix() const {
  if (is("HAND1")) return prop("mix-1");
  return is("mixer-spoon") ? prop("Fani") : Object();
}

void DragBorax::stir_recipe_mix() {
  if (is("HAND")) {
    prop("White").hide();
    prop("Iron").hide();
  }
  prop("MixingSound").audio().play_if_silent();
  // recipe_mix() is empty for this tool, so it leaves before the mix is used.
  if (is("HAND")) return;
  const Object mix = recipe_mix();
  if (is("HAND1")) {
    mix.fade_to(1, 1);
  } else {
    mix.show();
  }
  mix.clips().enable();
  turn_.advance(mix, 3);
}

void DragBorax::rest() const {
  if (is("spoon")) {
    hold_bar(Bar);
    prop("WaterJug1").clips().disable();
    prop("MixingSound1").audio().stop();
    // The cup has its own sound and jug; what follows belongs to the bowl and the recipe mixes.
    return;
  }
  const bool in_glue_bowl = is("spoon-mix") || is("HandSlime");
  if (in_glue_bowl) {
    hold_bar(Bar);
    prop("Part1").particles().stop();
  }
  if (!is("HAND")) {
    const Object mix = in_glue_bowl ? prop("mix-3") : recipe_mix();
    mix.pause_tweens();
    mix.clips().disable();
  }
  prop("MixingSound").audio().pause();
}

}  // namespace gloop
