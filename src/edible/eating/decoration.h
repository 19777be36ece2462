#pragma once

#include "engine/engine.h"

namespace gloop {

// On a topping or a sprinkle. One that lies buried under later ones is no longer drawn, so that a
// frame costs the same however long the child goes on decorating.
class Decoration : public Component {
 public:
  enum class Kind { Topping, Sprinkle };
  explicit Decoration(Kind kind) : kind_(kind) {}

  void on_start() override;

 private:
  void bury_older_ones() const;

  Kind kind_;
  int cover_ = 0;  // how much lies right on top of it
};

}  // namespace gloop
