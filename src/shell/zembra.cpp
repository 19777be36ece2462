/*
 * Gives scenes short calls for tweens, sounds and particles, on objects that they pass or name.
 * Nothing is kept between calls: names are looked up anew, and tweens are started without being
 * handed back to the caller. Moves and scalings in the plane keep the object's own z, while the
 * shakes, rotate_by() and pop_up() loop for ever.
 */
#include "shell/zembra.h"

#include "shell/touch_button.h"

namespace gloop {
namespace {

Tween linear(const Tween& tween) { return tween.ease(Ease::Linear); }

void turn_for_ever(const Object& object, Vec3 angles, float time) {
  linear(object.rotate_to(angles, time)).loops(kForever);
}

}  // namespace

void zembra::say(std::string_view name) { find(name).audio().play(); }

void zembra::particles_1() {
  say("particle_1");
  find("particles_set_1").particles().play();
  find("last_2 (1)").particles().play();
}

void zembra::particles_2() {
  say("particles_3");
  find("particles_set_2").particles().play();
  find("last_2 (1)").particles().play();
}

// Plays just the burst that all three share, without a particle set of its own.
void zembra::particles_3() {
  say("particles_3");
  find("last_2 (1)").particles().play();
}

void zembra::click() { say(random_entry(kClicks)); }

// Every hit uses the same spark object, so it has to be moved before it plays.
void zembra::hit(const Target& at) {
  const Object spark = find("Hit_03");
  spark.set_position(at.position());
  spark.particles().play();
}

void zembra::move(const Target& object, float x, float y, float t) {
  linear(object.move_to({x, y, object.position().z}, t));
}
void zembra::move_x(const Target& object, float x, float t) { linear(object.move_x(x, t)); }
void zembra::move_y(const Target& object, float y, float t) { linear(object.move_y(y, t)); }
// Takes over the goal's z as well, unlike move(). The position is read once, so a goal that moves
// later is not followed.
void zembra::move_to(const Target& object, const Target& goal, float t) {
  linear(object.move_to(goal.position(), t));
}

void zembra::move_path(const Target& object, std::string_view path, float t) {
  std::vector<Vec3> points;
  // The order of the children is the order of the path, and their positions are read before the
  // object sets off.
  for (const Object& point : find(path).children()) points.push_back(point.position());
  object.follow_path(std::move(points), t, true);
}

void zembra::rotate(const Target& object, float angle, float t) {
  linear(object.turn_to(angle, t));
}
void zembra::rotate_by(const Target& object, float turns) {
  constexpr float kDegreesPerSecond = 700;
  // With by_speed() the second number is a speed and not a time: one turn is 360 degrees at 700 a
  // second, or about 0.51 seconds a loop.
  linear(object.turn_by(360 * turns, kDegreesPerSecond)).by_speed().loops(kForever);
}

void zembra::scale(const Target& object, float x, float y, float t) {
  linear(object.scale_to({x, y, object.scale().z}, t));
}
void zembra::scale_x(const Target& object, float x, float t) { linear(object.scale_x(x, t)); }
void zembra::scale_y(const Target& object, float y, float t) { linear(object.scale_y(y, t)); }

// The angles are absolute, not offsets: shake_x() with 20 on an object at (0, 5, 0) turns it to
// (20, 5, 0).
void zembra::shake(const Target& object, float ax, float ay, float t) {
  turn_for_ever(object, {ax, ay, object.rotation().z}, t);
}
void zembra::shake_x(const Target& object, float angle, float t) {
  shake(object, angle, object.rotation().y, t);
}
void zembra::shake_y(const Target& object, float angle, float t) {
  shake(object, object.rotation().x, angle, t);
}
void zembra::shake_z(const Target& object, float angle, float t) {
  turn_for_ever(object, {object.rotation().x, object.rotation().y, angle}, t);
}

void zembra::pop_up(const Target& object) {
  // Yoyo runs each second loop backwards, so an object of size 1 shrinks to 0.8 and is back after
  // one second.
  linear(object.scale_to({0.8f, 0.8f, object.scale().z}, 0.5f)).loops(kForever, Loop::Yoyo);
}
void zembra::pop_Stop(const Target& object) { scale(object, 1, 1, 0.1f); }

// The object is taken by value because the sequence outlives the call, and a reference could
// dangle during the wait.
Sequence zembra::call_out_fun(Object object) {
  object.move_y(1, 1).ease(Ease::Spring);
  co_await seconds(2);
  object.move_y(4, 1).ease(Ease::Spring);
}

void zembra::but_on(const Target& object) { object.get<TouchButton>().enable(); }
void zembra::but_off(const Target& object) { object.get<TouchButton>().disable(); }

// Children count from 0, so 7 voices pick from 0 to 6, and "Sounds" needs at least that many
// children.
void praise(int voices) { find("Sounds").child(random_int(0, voices - 1)).audio().play(); }

}  // namespace gloop
