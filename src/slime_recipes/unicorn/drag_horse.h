#pragma once

#include "shared/drag_base.h"

namespace gloop {

// A piece of the unicorn that lies about. It stays where it is dropped, until it is carried over
// its spot or into the basket.
class DragHorse : public DragBase {
 public:
  DragHorse() : DragBase(Cursor::AlwaysShown) {}

 private:
  void picked_up() override;
  void dragged() override;
  void let_go() override {}
};

// The basket, which swallows whatever comes.
class HorseCol : public Component {
 public:
  void on_trigger_enter(Object other) override;
};

inline constexpr Vec2 kBasketMouth{4.07f, -1.68f};

}  // namespace gloop
