#pragma once

#include "engine/engine.h"
#include "engine/physics/physics_2d.h"

namespace gloop {

// The sheet. Each of its children is a BubbleWrap.
class BubbleWrapParent : public Component {
 public:
  BubbleWrapParent() { handle("Reset", &BubbleWrapParent::Reset); }

  std::vector<Object> popSounds;

  void PlayPopSound() const { random_entry(popSounds).audio().play(); }
  void Reset();
};

// One bubble, with a picture and a 2D collider. It pops under any finger that lands on it or slides
// onto it.
class BubbleWrap : public Touchable {
 public:
  explicit BubbleWrap(Sprite popped) : explodedBubble(popped) {}

  Sprite explodedBubble;

  void Reset();

  void on_start() override { bubble = renderer().picture(); }
  void on_frame() override;

 private:
  SpriteRenderer& renderer() const { return object().sprite(); }
  Collider2D& collider() const { return object().get<Collider2D>(); }
  void show(bool intact) const;

  Sprite bubble;
};

}  // namespace gloop
