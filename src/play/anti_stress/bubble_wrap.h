#pragma once

#include "engine/engine.h"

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

  void on_start() override { bubble = object().sprite().picture(); }
  void on_frame() override;

 private:
  void show(bool intact) const;

  Sprite bubble;
};

}  // namespace gloop
