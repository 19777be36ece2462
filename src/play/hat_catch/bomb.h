#pragma once

#include "engine/engine.h"

namespace gloop {

// A bomb goes off when it bumps into the hat.
class HT_Explode : public Component {
 public:
  Object explosion;             // template
  std::vector<Object> effects;  // the bomb's own particles, which outlast it for a moment

  void explode() const;

  void on_collision(const Collision& collision) override {
    if (collision.other.tag() == "Hat") explode();
  }
};

// Sorts its object's particles. The layer "Foreground" lies over everything but the celebrations;
// any other name is the layer of ordinary sprites.
class HT_SetParticleSortingLayer : public Component {
 public:
  HT_SetParticleSortingLayer(std::string layer, int order)
      : sortingLayerName(std::move(layer)), sortingOrder(order) {}

  std::string sortingLayerName;
  int sortingOrder;  // within the layer

  void on_start() override;
};

}  // namespace gloop
