#pragma once

#include "engine/engine.h"

namespace gloop {

// On a topping, a sprinkle or a bite. One that lies buried under later ones is no longer drawn, so
// that a frame costs the same however long the child goes on decorating and eating. A bite keeps
// cutting the slime: only the crumbs that it left are no longer drawn.
class Decoration : public Component {
 public:
  enum class Kind { Topping, Sprinkle, Bite };
  explicit Decoration(Kind kind) : kind_(kind) {}

  void on_start() override;

 private:
  void bury_older_ones() const;
  void bury_older_bites() const;

  Kind kind_;
  int cover_ = 0;  // how much lies right on top of it
};

}  // namespace gloop
