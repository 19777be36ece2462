#include "kit/jiggle.h"

namespace gloop {

void Jiggle::on_create() {
  if (!object().has<AudioSource>()) object().add<AudioSource>();
}

void Jiggle::on_pointer_down() {
  object().audio().play_once(random_entry(sounds_));
  stop_sequences();
  run(spring());
}

Sequence Jiggle::spring() {
  constexpr float kTime = 0.8f;  // seconds
  constexpr float kDepth = 0.22f;
  constexpr float kSwings = 3;
  for (float t = 0; t < 1; t += frame_time() / kTime) {
    const float squash = kDepth * (1 - t) * (1 - t) * std::cos(2 * kPi * kSwings * t);
    object().sprite().pose.scale = {1 + squash, 1 - squash};
    co_await next_frame();
  }
  object().sprite().pose.scale = {1, 1};
}

std::vector<Sound> squishes() { return {sfx("squish_1"), sfx("squish_2"), sfx("squish_3")}; }

}  // namespace gloop
