#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The basic drag. On most objects it only follows and goes back; a few names do more: the stirring
// tools "HAND", "HAND1" and "mixer-spoon", the grinder's grip "Hathi", the "NailBrush", and
// "BowlWaterMelon", which opens the oven.
class Drag : public DragBase {
 public:
  Drag();

 private:
  void picked_up() override;
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  Object mix() const { return prop(is("mixer-spoon") ? "Fani" : "mix-1"); }
  void stir();
  void rest() const;

  MixTurn turn_;
};

// The local x of "OvenGate".
inline constexpr float kOvenDoorOpen = -5.41f;
inline constexpr float kOvenDoorShut = -0.45f;

// What Drag and DragBorax both do for the grinder's parts and for the bowl that goes in the oven.
void machine_part_picked_up(const Object& part);
void machine_part_let_go(const Object& part);

// What "HAND1" does to the melon that it stirs. It is defined with WateremlonMixcol.
void fade_poured_melon();

}  // namespace gloop
