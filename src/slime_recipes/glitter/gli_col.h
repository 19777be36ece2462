#pragma once

#include "engine/engine.h"

namespace gloop {

// A glitter jar: takes the bottle "blue", and once it is closed shakes while it is held.
class GliCol : public Touchable {
 public:
  std::vector<Sprite> CuttSp;    // by jar: the bottle while it pours
  std::vector<Object> JarItems;  // the glitter as it sinks, and once it has settled

  void on_trigger_enter(Object item) override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  // The pour zone is a collider too, but only the jar's own one stands for "press me".
  bool takes_presses() const override { return object().collider().enabled(); }

 private:
  Sequence pour(Object bottle);
};

}  // namespace gloop
