#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// On a topping, a sprinkle, the slime's face or a bite. One that lies buried under later ones is no
// longer drawn, so that a frame costs the same however long the child goes on decorating and
// eating. A bite keeps cutting the slime: only the crumbs that it left are no longer drawn.
//
// A bite also takes the toppings, sprinkles and the face that stand on the slime it eats, so that
// none is left floating over a hole. They come back when the bite is cleared away. The face lies
// under all the rest and is never buried by it.
class Decoration : public Component {
 public:
  enum class Kind { Topping, Sprinkle, Face, Bite };
  explicit Decoration(Kind kind) : kind_(kind) {}

  void on_start() override;
  void on_remove() override;

 private:
  void bury_older_ones() const;
  void bury_older_bites() const;
  void take_what_stands_on_it();

  Kind kind_;
  int cover_ = 0;              // how much lies right on top of it
  int bites_ = 0;              // of a topping or sprinkle: the bites that have taken it
  std::vector<Object> taken_;  // of a bite
};

}  // namespace gloop
