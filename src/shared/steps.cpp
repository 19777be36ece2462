/*
 * Builds the moves from engine tweens and component switches. A function that returns a Tween
 * hands back the move it has started, so the caller can still shape it, as hop_then_tilt() does
 * when it delays tilt_to().
 */
#include "shared/steps.h"

#include "shared/drag_base.h"
#include "shell/zembra.h"

namespace gloop {

void accept(const Object& item) {
  zembra::hit(item);
  zembra::click();
  take(item);
}

void close_drop_zone(const Object& zone) {
  zone.remove<BoxCollider>();
  zone.remove<Body>();
}

Tween hop_to(const Object& item, Vec3 point, float height, float time) {
  return item.jump_to(point, height, time);
}

Tween tilt_to(const Object& item, float angle, float time) {
  return item.turn_to(angle, time).ease(Ease::InOutBack);
}

// Both tweens start together: by default the hop lands after 0.5 seconds, while the tilt runs on
// for its default of 1 second.
void hop_and_tilt(const Object& item, Vec3 point, float angle, float height, float hop_time) {
  hop_to(item, point, height, hop_time);
  tilt_to(item, angle);
}

// The tilt waits out the hop's default 0.5 seconds, then takes 0.5 itself, so it too ends after 1
// second.
void hop_then_tilt(const Object& item, Vec3 point, float angle, float height) {
  hop_to(item, point, height);
  tilt_to(item, angle, 0.5f).delay(0.5f);
}

Tween send_out(const Object& item, float x, float time, Ease ease) {
  return item.move_x(x, time).ease(ease);
}

Tween slide_in(std::string_view button, float x, Ease ease) {
  return find(button).move_x(x, 1).ease(ease);
}

void reveal(const Object& button) {
  button.show();
  button.collider().enable();
}

void wake(const Object& item) {
  item.collider().enable();
  item.clips().enable();
}

void play_stream(const Object& stream) {
  stream.particles().play();
  stream.audio().play();
}

Tween grow(const Object& layer, float time) {
  return layer.scale_to({1, 1}, time).ease(Ease::Linear);
}

Tween bounce(const Object& object, float amount, float elasticity) {
  return object.punch_scale({amount, amount}, 1, 1, elasticity).ease(Ease::Linear);
}

Tween wiggle(const Object& object, float angle, float time) {
  return object.punch_rotation({0, 0, angle}, time, 1).ease(Ease::Linear);
}

// Takes `eye` by value because the sequence outlives the call that starts it. With step -0.5,
// count 4 and pause 0.1 the zoom falls by 2 in about 0.4 seconds; a count of 0 or less changes
// nothing.
Sequence zoom_in_steps(Object eye, float step, int count, float pause) {
  for (int i = 0; i < count; ++i) {
    co_await seconds(pause);
    eye.get<Camera>().zoom += step;
  }
}

void start_look(const Object& mix) {
  mix.clips().enable();
  mix.get<Wobble>().enable();
}

void stop_look(const Object& mix) {
  mix.clips().disable();
  mix.get<Wobble>().disable();
}

void hold_mix(const Object& mix) {
  mix.pause_tweens();
  stop_look(mix);
}

// The hold comes first, because it pauses the tweens of the mix and would otherwise stop the new
// three-second turn too.
void settle_mix(const Object& mix) {
  hold_mix(mix);
  mix.turn_to(0, 3);
}

void run_bar(const Object& bar) {
  if (!bar) return;
  bar.activate();
  bar.clips().enable();
}

void hold_bar(const Object& bar) {
  if (bar) bar.clips().disable();
}

}  // namespace gloop
