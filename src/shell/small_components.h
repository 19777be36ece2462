#pragma once

#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gloop {

// Removes whatever body collides with its object.
class Toycollider : public Component {
 public:
  void on_collision(const Collision& collision) override { collision.other.destroy(); }
};

// Squeaks when a press on its object is released.
class Rubbersound : public Touchable {
 public:
  void on_pointer_up() override { find("RubberSound").audio().play(); }
};

// Turns its object without end.
class SaerchingIndicator : public Component {
 public:
  explicit SaerchingIndicator(float degrees_a_second = 0) : speed(degrees_a_second) {}

  float speed;

  void on_frame() override { object().turn(frame_time() * speed); }
};

// A debugging aid: logs how long something has stayed in its trigger.
class CircleCollision : public Component {
 public:
  float ColTime = 0;  // seconds

  void on_trigger_stay(Object other) override;
};

// A debugging aid: shows the frame rate in the label of "FPS" and in the top right corner.
class Fps : public Component {
 public:
  std::string label;
  float count = 0;  // frames a second, as last measured

  void on_start() override;
  void on_frame() override;

 private:
  Sequence measure();

  Object corner_;
};

// Marks an object and does nothing.
class Final : public Component {};

// A marker without fields or behaviour.
struct ShowInInspectorAttribute {};

// Holds on to its object's widget button.
class CheckInteractibilty : public Component {
 public:
  void on_start() override { button_ = object().try_get<Button>(); }

 private:
  Button* button_ = nullptr;
};

}  // namespace gloop
