/*
 * Replaces a bomb with a copy of its explosion, and turns a layer name into a drawing order.
 */
#include "play/hat_catch/bomb.h"

#include "kit/orders.h"

namespace gloop {

void HT_Explode::explode() const {
  explosion.copy_at(object().position()).set_rotation(object().rotation());
  for (const Object& effect : effects) {
    // Unparented first, so that they do not go with the bomb.
    effect.set_parent({});
    effect.particles().stop();
    effect.destroy_after(1);
  }
  object().destroy();
}

void HT_SetParticleSortingLayer::on_start() {
  object().particles().order = (sortingLayerName == "Foreground" ? order::kHint : 0) + sortingOrder;
}

}  // namespace gloop
