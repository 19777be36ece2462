#pragma once

// It is always plain what to do next: the thing bobs, and a hand shows the gesture.

#include <functional>

#include "engine/engine.h"

namespace gloop {

// Looping clips that move only the picture, for things that wait to be touched.
inline constexpr char kBob[] = "bob";  // the name of bob()'s clip
Clip bob();
Clip pulse();
// Looping, for things that wait side by side to be chosen: each in its `turn` of `turns` hops up
// and lands with a squash, so that the row seems to call "me!". Its `riders` (a face) hop along.
Clip hop_in_turn(int turn, int turns, const std::vector<Object>& riders = {});
// For a light under each of those things: it shines while its thing is the one that hops, and the
// last one's light stays on through the rest, so that a still picture always shows one of them.
Clip lit_in_turn(int turn, int turns);
// Played once, for a thing that has just appeared.
Clip pop_in();

// What a hint hand acts out. It begins at the hand's own place; `goal` is a point of the world.
struct Gesture {
  enum class Kind { Tap, Hold, Drag, Stir, Rub };

  static Gesture tap() { return {Kind::Tap}; }
  static Gesture hold() { return {Kind::Hold}; }
  static Gesture drag_to(Vec2 goal) { return {Kind::Drag, goal}; }
  // These two first go to the goal, and then round it, or to and fro across it.
  static Gesture stir(Vec2 centre, float radius = 0.6f) { return {Kind::Stir, centre, radius}; }
  static Gesture rub(Vec2 centre, float reach = 0.8f) { return {Kind::Rub, centre, reach}; }

  Kind kind = Kind::Tap;
  Vec2 goal;
  float size = 0;
};

// Acts its gesture out over and over while its sprite shows. It moves only the picture.
class HintHand : public Component {
 public:
  explicit HintHand(Gesture shown) : gesture(shown) {}

  Gesture gesture;

  void restart() { time_ = 0; }
  void on_frame() override;

 private:
  float time_ = 0;
};

// A hand that the scene's code shows and hides by name.
Prop hint_hand(std::string name, Vec2 at, Gesture gesture = Gesture::tap());

// For steps that have no such hand: whenever the child hesitates, no other hand shows, and `thing`
// stands still where it can be touched, a hand shows the gesture on it. Of several such things the
// one that was guided first is shown. `wanted` may narrow that down.
Prop guide(const Prop& thing, Gesture gesture, std::function<bool()> wanted = {});
// The same for dragging `thing` to wherever `target` then is.
Prop guide_to(const Prop& thing, const Object& target, std::function<bool()> wanted = {});

}  // namespace gloop
