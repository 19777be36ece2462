#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The drag of what goes into the borax cup and the glue bowl, and of their three tools: the cup's
// "spoon", the bowl's "spoon-mix" and the kneading hand "HandSlime".
class DragBorax : public DragBase {
 public:
  DragBorax();

  std::vector<Sprite> Spoons;  // of "spoon-mix": while it is held, and afterwards
  Object Bar;                  // runs while a tool stirs; may be unset

 private:
  void picked_up() override;
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  void stir_cup() const;
  void stir_bowl();
  void stir_recipe_mix();
  void rest() const;
  Object recipe_mix() const;

  MixTurn turn_;
};

// True once after each clearing of SlimeMixing::CheckAni, which it sets. It is defined with that
// component, in slime_mixing/.
bool begin_glue_bowl_stir();

}  // namespace gloop
