#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The frozen slime's drag. The "spoon" stirs the borax cup and a hand (tagged "Player") kneads the
// bowl, but only while they really move; anything else just follows and goes back.
class DragFrozen : public DragBase {
 public:
  DragFrozen();

  Object Bar;  // runs while it stirs or kneads; may be unset

 private:
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  bool is_hand() const { return object().tag() == "Player"; }
  void knead();
  void stir() const;
  void rest() const;

  MixTurn turn_;
};

}  // namespace gloop
