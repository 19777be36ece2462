/*
 * Makes a touched object squeak and wobble like jelly: a press plays a random sound and starts a
 * sequence that poses all its pictures each frame until they are at rest.
 */
#include "kit/jiggle.h"

namespace gloop {
namespace {

// A vessel, for one, has several.
void pose_pictures(const Object& object, Vec2 scale) {
  for (Component* component : object.components()) {
    if (auto* picture = dynamic_cast<SpriteRenderer*>(component)) picture->pose.scale = scale;
  }
}

}  // namespace

void Jiggle::on_create() {
  if (!object().has<AudioSource>()) object().add<AudioSource>();
}

void Jiggle::on_pointer_down() {
  object().audio().play_once(random_entry(sounds_));
  // A second touch ends the running wobble first; otherwise two sequences would set the same
  // scales.
  stop_sequences();
  run(spring());
}

Sequence Jiggle::spring() {
  constexpr float kTime = 0.8f;  // seconds
  constexpr float kDepth = 0.22f;
  constexpr float kSwings = 3;
  for (float t = 0; t < 1; t += frame_time() / kTime) {
    // Starts at 1.22 wide and 0.78 high, then fades over three swings.
    const float squash = kDepth * (1 - t) * (1 - t) * std::cos(2 * kPi * kSwings * t);
    pose_pictures(object(), {1 + squash, 1 - squash});
    co_await next_frame();
  }
  // The loop stops short of t = 1, so the exact rest pose is set here.
  pose_pictures(object(), {1, 1});
}

std::vector<Sound> squishes() { return {sfx("squish_1"), sfx("squish_2"), sfx("squish_3")}; }

}  // namespace gloop
