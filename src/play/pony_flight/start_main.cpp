/*
 * Polls the touches on every frame: a press sinks the button under the finger and remembers it,
 * and the release raises it and empties that memory before the tap is judged. Loading scene 1
 * takes a release that ends over the same start button.
 */
#include "play/pony_flight/start_main.h"

#include <fmt/format.h>

#include "engine/physics/physics_2d.h"

namespace gloop {
namespace {

// Added by press() and taken off by release(), so the button returns to its place.
constexpr Vec3 kSinks{0, -0.03f, 0};

bool is_button(const Object& object) {
  return object.name() == "start_btn" || object.name() == "rank_btn" || object.name() == "rate_btn";
}

Vec2 in_world(const Touch& touch) { return camera().to_world(touch.position).xy(); }

}  // namespace

void StartMain::on_frame() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::Began) press(touch);
    if (touch.phase == TouchPhase::Ended && pressed_) release(touch);
  }
}

void StartMain::press(const Touch& touch) {
  const Vec2 pixel = to_pixels(touch.position);
  const Vec2 point = in_world(touch);
  log(fmt::format("({}, {})", pixel.x, pixel.y));
  log(fmt::format("({}, {})", point.x, point.y));
  for (const Object& under : overlap_point(point)) {
    log(under.name());
    // One button at a time: a second finger would leave the first one sunk for good.
    if (!is_button(under) || pressed_) continue;
    pressed_ = under;
    under.set_position(under.position() + kSinks);
  }
}

void StartMain::release(const Touch& touch) {
  const Object button = std::exchange(pressed_, {});
  button.set_position(button.position() - kSinks);
  // A finger that slides off before it lifts calls the tap off.
  const bool over_it = std::ranges::count(overlap_point(in_world(touch)), button) > 0;
  if (over_it && button.name() == "start_btn") OnPressStart();
}

}  // namespace gloop
