#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The drag of the cosmetic slime. What it holds has its full size. A kit's tool shows its tip while
// it is held, and "HandCosmetic" kneads the slime while it moves.
class DragCosmetic : public DragBase {
 public:
  DragCosmetic() : DragBase(Cursor::AlwaysShown) {}

  // On a tool.
  std::vector<Object> Toolobj;  // the tips, by slot
  Object ScratchSound;
  // On the kneading hand.
  Object Fani;  // the kneaded slime
  Object MixingSound;
  std::vector<Object> Allobjs;  // what lies on the slime, and goes when the kneading begins

  void on_disable() override;

 private:
  void picked_up() override;
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  bool kneads() const { return is("HandCosmetic"); }
  // Empty unless this is a tool.
  Object tip() const;
  void knead();
  void rest() const;

  std::optional<Vec3> dft1;  // while it is held: its scale at the press
  MixTurn turn_;
};

}  // namespace gloop
