#pragma once

#include "engine/engine.h"

namespace gloop {

// A balloon that pops once, and lets out small parts of the unicorn.
class Balloon : public Touchable {
 public:
  void on_pointer_down() override { run(pop()); }

 protected:
  virtual Sequence let_out() = 0;

 private:
  Sequence pop();
};

// The feet; then the body goes on the shelf and the second mould comes.
class BalonPop : public Balloon {
 public:
  void BalonDone();
  void Ba();

 private:
  Sequence let_out() override;
};

// The glittering wings; then the last balloon comes.
class BalonPop1 : public Balloon {
  Sequence let_out() override;
};

// Eyes, ears and horn; then "next" comes.
class BalonPop2 : public Balloon {
  Sequence let_out() override;
};

// How the parts lie in their slots on the shelf.
inline constexpr float kSlotAngle = -87.31f;
inline constexpr float kWingScale = 0.5338991f;
inline constexpr Vec2 kFirstInSlot{-0.01f, 0.22f};  // a balloon's first part, in its slot's units
inline constexpr Vec2 kLaterInSlot{-0.219f, 0.2f};
// On the body.
inline constexpr Vec2 kFirstFoot{0.241f, -0.919f};
inline constexpr Vec2 kSecondFoot{-0.219f, -0.828f};

}  // namespace gloop
