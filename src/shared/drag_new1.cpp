/*
 * Adds stirring, kneading and price labels to the shared drag, chosen by the object's name or tag.
 * On each drag frame of a spoon, take_written() decides whether the mix turns on or is held. What
 * picked_up() switches for the kneading hand or a priced thing, let_go() switches back.
 */
#include "shared/drag_new1.h"

#include "shell/game_manager.h"

namespace gloop {

DragNew1::DragNew1()
    : DragBase(Cursor::AlwaysShown,
               {"LipSurface", "KitSurface", "MixingSound", "Layer", "Layer (1)", "Mix", "Green",
                "Yellow", "Blue", "Red", "water", "GlueL", "BoraxL"}) {}

void DragNew1::picked_up() {
  if (object().tag() == "Price") show_price_label(false);
  if (is("HandSlime")) {
    object().collider().trigger = true;
    set_kneading(true);
  }
}

std::optional<Rect> DragNew1::limits() const {
  if (is("HandSlime")) return Rect{-4.07f, 0.51f, 3.36f, 1.36f};
  // "SpoonMakeUp" also passes is_spoon(), so its own range has to be tested first.
  if (is("SpoonMakeUp")) return Rect{-2.99f, -2.3f, 0.33f, 0.9f};
  if (is_spoon()) return Rect{-4.41f, -1.33f, -1.77f, 1.3f};
  return std::nullopt;
}

void DragNew1::dragged() {
  if (!is_spoon()) return;
  // Holding the mix leaves the stirring sound alone; let_go() is what pauses it.
  if (!object().take_written()) return hold_mix(mix());

  stir_sound().play_if_silent();
  clear_ingredients();
  mix().show();
  start_look(mix());
  turn_.advance(mix(), is("Spoon") ? 1 : 3);
}

void DragNew1::let_go() {
  if (is("HandSlime")) {
    object().collider().trigger = false;
    set_kneading(false);
  } else {
    object().set_position(press_position().xy());
  }
  if (is_spoon()) {
    hold_mix(mix());
    stir_sound().pause();
  }
  if (object().tag() == "Price") show_price_label(true);
}

Object DragNew1::mix() const {
  return is("SpoonMakeUp") ? find("Ani", game().Makeupint) : prop("Mix");
}

AudioSource& DragNew1::stir_sound() const {
  return prop(is("Spoon") ? "Mixing" : "MixingSound").audio();
}

// Runs on every stroke, not just the first. "SpoonA" and "Spoon" only shrink their layers, which
// stay in the scene, so a repeat finds them at zero already.
void DragNew1::clear_ingredients() const {
  const auto shrink = [this](std::initializer_list<const char*> layers) {
    for (const char* layer : layers) prop(layer).scale_to({}, 0);
  };
  if (is("SpoonA")) {
    shrink({"Layer", "Layer (1)"});
  } else if (is("Spoon")) {
    shrink({"Green", "Yellow", "Blue", "Red", "water", "GlueL", "BoraxL"});
  } else {
    for (const char* surface : {"LipSurface", "KitSurface", "NailSurface"}) prop(surface).destroy();
  }
}

}  // namespace gloop
