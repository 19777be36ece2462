#pragma once

#include <functional>

#include "engine/engine.h"
#include "shell/touch_button.h"

namespace gloop {

// Where a next button waits: out of sight, at a height clear of a resting wrist. Buttons lie nearer
// the camera than the things on the table, so that nothing takes their presses.
inline constexpr Vec3 kNextWaits{7, -1.6f, -2};
// The same at another height, for where the usual one is taken.
constexpr Vec3 next_waits_at(float y) { return {kNextWaits.x, y, kNextWaits.z}; }
// The height of the home button, and of the others along the top.
inline constexpr float kTopRow = 2.6f;

// Makes a prop with a picture a TouchButton that sends `message` to `target`.
Prop make_button(const Prop& prop, const Object& target, std::string message, int number = 0);
// The same, but it acts as the finger lands, so that a child who tries to drag it gets on too.
Prop press_button(const Prop& prop, const Object& target, std::string message);
// Makes a button send its message as the finger lands, rather than as it lifts over the button.
Prop on_press(const Prop& button);
// Makes a bare prop a button that lies in front of the scene, at `at` in its parent.
Prop picture_button(const Prop& prop, Vec2 at, Sprite picture, const Object& target,
                    std::string message, int number = 0);

// The green arrow, waiting off the right edge for slide_in().
Prop next_button(std::string name, const Object& target, std::string message, int number = 0);
// The same in its place at x, but with its sprite and collider off, waiting for reveal().
Prop hidden_next_button(std::string name, float x, const Object& target, std::string message);

// At the top left of the view; it leads to the selection hub, or sends a message of the scene's
// own.
Prop home_button();
Prop home_button(const Object& target, std::string message, int number = 0);

// Makes `button` the scene's way home for as long as it shows in view: the corner home button
// steps aside meanwhile, so that a child sees one home button at a time. end_buttons() does this
// for its own.
Prop end_home(const Prop& button);

// The numbers that a scene's end buttons send; 0 leaves a button out.
struct EndButtons {
  int home = 0;
  int store = 0;  // shown only if there is a store page to open
  int replay = 0;
};
// Puts "end home", "end store" and "end replay" below `group`, one `step` apart around its pivot.
Prop end_buttons(const Prop& group, const Object& target, const std::string& message,
                 EndButtons numbers, Vec2 step = {1.6f, 0});

// A handler for what no component offers, such as bringing the next stage in:
//
//   next_button("next", cue([=] { bowl.activate(); }), "Go");
class Cue : public Component {
 public:
  explicit Cue(std::function<void()> action, std::string_view message = "Go")
      : action_(std::move(action)) {
    handle(message, &Cue::go);
  }

 private:
  void go() { action_(); }
  std::function<void()> action_;
};

// A new object that does `action` when it is sent "Go".
Object cue(std::function<void()> action);

}  // namespace gloop
