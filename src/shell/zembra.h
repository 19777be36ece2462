#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace gloop {
namespace zembra_namespace {

// Celebrations and feedback. They play the scene's effect objects (kit/effects.h), found by name.
class zembra {
 public:
  // An object, or the name to find it by.
  struct Target : Object {
    // NOLINTBEGIN(google-explicit-constructor)
    Target(const Object& object) : Object(object) {}
    Target(const char* name) : Object(find(name)) {}
    Target(const std::string& name) : Object(find(name)) {}
    // NOLINTEND(google-explicit-constructor)
  };

  static constexpr std::array<std::string_view, 18> kClicks{
      "click-1", "click-2", "click-3", "click-4",  "click-5",  "click-6",
      "click-7", "click-8", "click-9", "click-10", "click-11", "Click-12",
      "click_1", "click_2", "click_3", "click_4",  "click_5",  "click_6"};

  static void particles_1();
  static void particles_2();
  static void particles_3();
  static void click();
  static void hit(const Target& at);

  static void amazing() { say("Amazing"); }
  static void amazing_u() { say("Amazing you did it"); }
  static void fantastic() { say("Fantastic"); }
  static void good_job() { say("Great job"); }
  static void nice() { say("Nice work"); }
  static void very_good() { say("Very good"); }
  static void outstanding() { say("Outstanding"); }
  static void splendid() { say("Splendid"); }

  // Short cuts. Their tweens are linear, and `t` is in seconds.
  static void move(const Target& object, float x, float y, float t);
  static void move_x(const Target& object, float x, float t);
  static void move_y(const Target& object, float y, float t);
  static void move_to(const Target& object, const Target& goal, float t);
  // The path is the object of that name, and its children are the points.
  static void move_path(const Target& object, std::string_view path, float t);
  static void rotate(const Target& object, float angle, float t);
  static void rotate_by(const Target& object, float turns);
  static void scale(const Target& object, float x, float y, float t);
  static void scale_x(const Target& object, float x, float t);
  static void scale_y(const Target& object, float y, float t);
  static void shake(const Target& object, float ax, float ay, float t);
  static void shake_x(const Target& object, float angle, float t);
  static void shake_y(const Target& object, float angle, float t);
  static void shake_z(const Target& object, float angle, float t);
  static void pop_up(const Target& object);
  static void pop_Stop(const Target& object);
  static Sequence call_out_fun(Object object);

  static void col_on(const Target& object) { object.collider().enable(); }
  static void col_off(const Target& object) { object.collider().disable(); }
  static void but_on(const Target& object);
  static void but_off(const Target& object);
  static void sprite_on(const Target& object) { object.show(); }
  static void sprite_off(const Target& object) { object.hide(); }
  static void layer(const Target& object, int order) { object.sprite().order = order; }

 private:
  static void say(std::string_view name);
};

}  // namespace zembra_namespace

using zembra_namespace::zembra;

// One of the first `voices` children of "Sounds", at random.
void praise(int voices = 7);

}  // namespace gloop
