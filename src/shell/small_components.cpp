#include "shell/small_components.h"

#include <fmt/format.h>

namespace gloop {

void CircleCollision::on_trigger_stay(Object /*other*/) {
  constexpr float kLongContact = 0.5f;
  ColTime += kPhysicsStep;
  log(fmt::format("{}", ColTime));
  if (ColTime > kLongContact) log(object().name());
}

void Fps::on_start() {
  // 100 by 25 pixels, 900 from the left of the screen and 20 from its top.
  constexpr Rect kCorner{4.2f, 2.75f, 5.2f, 3};
  constexpr int kDepth = 2;
  object().keep_across_scenes();
  corner_ =
      Prop(object())
          .spawn("FpsCorner")
          .with<Canvas>()
          .text("", {.size = 0.14f, .align = Align::Left, .max_width = kCorner.width()}, kDepth);
  corner_.set_position({kCorner.left, kCorner.centre().y});
  run(measure());
}

void Fps::on_frame() {
  corner_.label().text = label;
  find("FPS").label().text = label;
}

// The waits are in real time, or a pause could never be shown.
Sequence Fps::measure() {
  for (;;) {
    if (time_scale() == 1) {
      co_await real_seconds(0.1f);
      if (frame_time() > 0) count = 1 / frame_time();
      label = fmt::format("FPS :{}", std::lround(count));
    } else {
      label = "Pause";
    }
    co_await real_seconds(0.5f);
  }
}

}  // namespace gloop
