#pragma once

#include "engine/engine.h"
#include "shared/drag_events.h"

namespace gloop {

// Stamps dots where the slime was last pressed. The scene sends "DONEhAND" (dots play) or
// "handhalo" (Halloween toppings) when its poking hand has got there.
class EatRect : public Component {
 public:
  float xay = 0, yay = 0;  // the last press, in the world
  int AAA = 0;             // stamps made by DONEhAND
  int B = 0;               // stamps made by handhalo

  EatRect();

  // Notes the point and plays "squeez". In the dots play it also makes a dot for each finger.
  void AddMask(float x, float y);
  // Needs "ContainerA", "next" and "home". Defined with the dots play.
  void DONEhAND();
  // Needs "Cap", "Dots", "hand" and "next1".
  void handhalo();

 private:
  static constexpr int kStampsToFinish = 10;

  // Empty outside the dots play, with which it is defined.
  static Object slime_dot();
  // Defined with the topping scene.
  static Object halloween_dot();
  static void lift(const Object& hand) { hand.move_y(1.5f, 0.1f); }
};

// On the slime: hands each press to the scene's EatRect.
class EatScript : public Touchable, public DragEvents {
 public:
  explicit EatScript(Object stamp = {}) : fsScript(stamp) {}

  Object fsScript;  // the object with the EatRect
  Vec3 offset;      // the last press, in the world

  void on_pointer_down() override;
};

// On the slime, beside an EatScript: brings a hand to each press, and then sends `message` to the
// EatRect. A press that comes before the hand has arrived calls it away to the new point.
class PokingHand : public Touchable {
 public:
  PokingHand(Object hand, std::string message) : hand_(hand), message_(std::move(message)) {}

  void on_pointer_down() override;

 private:
  Object hand_;
  std::string message_;
};

}  // namespace gloop
