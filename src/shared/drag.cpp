/*
 * Drags props, with extra effects picked by the object's name. Having limits() marks a stirring
 * tool: dragged then chooses between stir and rest, and a release also rests. The two machine_part
 * functions act on the object they are given and find the other scene objects by name, so another
 * drag class can share them.
 */
#include "shared/drag.h"

namespace gloop {
namespace {

void slide_oven_door(float x) { find("OvenGate").move_local_x(x, 0.5f).ease(Ease::Linear); }

}  // namespace

void machine_part_picked_up(const Object& part) {
  if (part.name() == "Hathi") {
    play_stream(find("Powder"));
    part.hide();
  }
  if (part.name() == "BowlWaterMelon") slide_oven_door(kOvenDoorOpen);
}

void machine_part_let_go(const Object& part) {
  if (part.name() == "Hathi") {
    const Object crank = find("handleR");
    // Overrides the position that go_back has just restored, so the grip ends on the crank
    // wherever it was picked up.
    part.set_position(crank.position());
    part.set_rotation(crank.rotation());
    find("Powder").particles().stop();
    find("MachineSound").audio().stop();
  }
  if (part.name() == "handle") find("Powder").particles().stop();
  if (part.name() == "BowlWaterMelon") slide_oven_door(kOvenDoorShut);
}

Drag::Drag()
    : DragBase(Cursor::ShownOnRelease,
               {"Brush1", "handleR", "Arrow", "MixingSound", "mix-1", "White", "Iron", "Fani"}) {}

void Drag::picked_up() {
  if (is("NailBrush")) prop("Brush1").collider().enable();
  object().show();
  machine_part_picked_up(object());
}

std::optional<Rect> Drag::limits() const {
  if (is("HAND1")) return Rect{-1.53f, 0.86f, -0.52f, 2.04f};
  if (is("HAND")) return Rect{-3.1f, 0.82f, -0.57f, 2.97f};
  if (is("mixer-spoon")) return Rect{-3.1f, -1.61f, -0.57f, 0.87f};
  return std::nullopt;
}

void Drag::dragged() {
  if (limits()) object().take_written() ? stir() : rest();
  if (is("Hathi")) {
    prop("handleR").get<Touchable>().on_pointer_drag();  // the crank's DragRotation
    prop("Arrow").hide();
  }
}

void Drag::let_go() {
  go_back();
  if (limits()) rest();
  machine_part_let_go(object());
}

void Drag::stir() {
  if (is("HAND1")) fade_poured_melon();
  if (is("HAND")) {
    prop("White").hide();
    prop("Iron").hide();
  }
  prop("MixingSound").audio().play_if_silent();
  // mix() is "mix-1" for both hands, but "HAND1" fades it in while "HAND" shows it at once.
  if (is("HAND1")) {
    mix().fade_to(1, 1);
  } else {
    mix().show();
  }
  start_look(mix());
  turn_.advance(mix(), 3);
}

void Drag::rest() const {
  hold_mix(mix());
  prop("MixingSound").audio().pause();
}

}  // namespace gloop
