#pragma once

#include "engine/engine.h"

namespace gloop {

// The ingredient shop: offers the chosen recipe's goods, and sends the recipe on.
class ShoppingNew : public Component {
 public:
  ShoppingNew() { handle("Next", &ShoppingNew::Next); }

  std::vector<Object> Itemss;  // the goods on the shelves

  void Next();

  void on_start() override;
  void on_frame() override;

 private:
  void offer(int good) const;
};

// The cart: takes goods, and brings "next" in with every fourth.
class CartCollision : public Component {
 public:
  void on_trigger_enter(Object good) override;

 private:
  int A = 0;  // goods taken since "next" was last brought in
};

}  // namespace gloop
