#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Collecting the six ingredients of the marshmallow slime.
class ItemPlace : public EdibleStep {
 public:
  static constexpr int kItems = 6;

  int A = 0;  // items collected
};

// On a slot, which takes the item that bears its own name and lights up in its place.
class CollectionCollision : public Component {
 public:
  void on_trigger_enter(Object item) override;
};

}  // namespace gloop
