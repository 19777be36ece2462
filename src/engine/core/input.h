#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger in one frame. Positions are in view units.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 movement;            // since the last frame
  bool from_mouse = false;  // the mouse, or the finger that mirrors it
  bool on_widget = false;   // it came down on a widget, so colliders take no press from it
};

// The primary pointer: the finger that holds an object, else the newest finger down.
struct Pointer {
  Vec2 position;      // view units; where it last was, when no finger is down
  bool down = false;  // came down in this frame
  bool held = false;  // is down, also in the frame in which it came down
  bool up = false;    // lifted in this frame
  int finger = -1;
};

// What the player does, frozen for the length of a frame.
class Input {
 public:
  // --- Read by the game ---

  // Oldest first, with those that ended in this frame.
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int finger) const;
  const Pointer& pointer() const { return pointer_; }
  // Whether a real finger, not the mouse, has touched the screen in this run.
  bool finger_seen() const { return finger_seen_; }
  // One press lasts at least one physics step, and ends with a scene change.
  bool back_held() const { return back_held_; }
  // In g, with gravity: about (0, -1, 0) at rest.
  Vec3 acceleration() const { return acceleration_; }
  // UTF-8 typed since the last frame; a backspace is the character '\b'.
  const std::string& typed() const { return typed_; }

  // --- Written by the game, read by the platform ---

  bool pointer_visible = true;  // the mouse cursor
  bool wants_text = false;      // an input field has the focus

  // --- Fed by the platform or a test; the next frame sees it ---

  void finger_down(int finger, Vec2 position, bool from_mouse = false);
  void finger_move(int finger, Vec2 position);
  void finger_up(int finger);
  void lift_all_fingers();
  void set_back(bool held);
  void set_acceleration(Vec3 acceleration) { sensor_ = acceleration; }
  void set_shaking(bool shaking) { shaking_ = shaking; }  // plays a hard shake into the sensor
  void type(const std::string& text) { pending_text_ += text; }
  void erase() { pending_text_ += '\b'; }

  // --- For the engine ---

  void begin_frame();
  void note_physics_step() { back_owed_ = false; }
  void note_scene_change();
  void claim_for_widget(int finger);
  // Keeps the present primary pointer primary while it holds an object.
  void set_holding(bool holding) { holding_ = holding; }

 private:
  struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
    bool from_mouse;
  };
  Touch* live_touch(int finger);
  bool apply(const FingerEvent& event);
  void choose_pointer();

  std::vector<FingerEvent> events_;
  std::vector<Touch> touches_;
  Pointer pointer_;
  bool finger_seen_ = false;
  bool holding_ = false;
  bool back_key_ = false;    // the key itself
  bool back_spent_ = false;  // this press has already changed the scene
  bool back_owed_ = false;   // no physics step has seen this press yet
  bool back_held_ = false;
  Vec3 sensor_{0, -1, 0};
  Vec3 acceleration_{0, -1, 0};
  bool shaking_ = false;
  int shake_frames_ = 0;
  std::string pending_text_;
  std::string typed_;
};

Input& input();
inline const Pointer& pointer() { return input().pointer(); }
// The primary pointer in the world, `depth` units in front of the camera.
Vec3 pointer_in_world(float depth = 0);

}  // namespace gloop
