#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The drag of shop goods and bowls, and of the spoons "SpoonMakeUp", "SpoonA" and "Spoon", whose
// first stroke makes the poured ingredients vanish. Things go back at depth 0; only the kneading
// hand "HandSlime" stays where it is dropped.
class DragNew1 : public DragBase {
 public:
  DragNew1();

 private:
  void picked_up() override;
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  bool is_spoon() const { return is("SpoonMakeUp") || is("SpoonA") || is("Spoon"); }
  Object mix() const;
  AudioSource& stir_sound() const;
  void clear_ingredients() const;
  static void show_price_label(bool shown);  // defined with the cash register
  void set_kneading(bool kneading) const;    // of the pop-it's hand; defined with that scene

  MixTurn turn_;
};

}  // namespace gloop
