#pragma once

// What the scenes of the two edible chains do alike.

#include "engine/engine.h"
#include "shared/steps.h"
#include "shell/navigation.h"

namespace gloop {

// The base of their controllers: "Next" leads on, and the back key to the selection hub.
class EdibleStep : public Component {
 public:
  EdibleStep() { handle("Next", &EdibleStep::Next); }

  virtual void Next() { load_next_scene(); }
  void on_frame() override { leave_on_back_key(); }
};

inline constexpr float kPourTilt = 63.51f;  // degrees

// The button "next" comes in from the right.
void bring_in_next();

// Accepts the item, which hops to `point` and tips over. It is ready to pour a second later.
void tip_over(const Object& item, Vec2 point, float tilt = kPourTilt);
// Accepts the pack, which hops to `point`; the scissors come to it, and can then be tapped.
Sequence await_scissors(Object pack, Vec2 point, Object scissors, Vec2 scissors_point);

// The controller of a scene that begins with a pack to cut open.
class PackStep : public EdibleStep {
 public:
  Object Scissor;
  Sprite KainchiSp;  // the scissors, closed
  Sprite MarshSp;    // the pack, open
  Object MainBowl;   // what the pack is emptied into

 protected:
  // The scissors snip and leave, and the pack begins to tip.
  Sequence cut_open(Object pack, std::string sound, float tilt);
  // The empty pack leaves, and the bowl swells with what it got.
  void discard(const Object& pack) const;
};

// The same for marshmallows, which are followed by oil.
class MarshmallowStep : public PackStep {
 public:
  Object MarshMellow;    // the bag; its child 0 is the stream
  Object MarshmellowIn;  // the marshmallows in the vessel
  Object oil;

 protected:
  Sequence pour_marshmallows();
  void swap_bag_for_oil() const;
};

// The bottle, whose children are its stream and its cap, fills `layer` from `point` and leaves.
Sequence pour_oil(Object bottle, Vec2 point, Object layer);

}  // namespace gloop
