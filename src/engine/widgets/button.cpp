#include "engine/widgets/button.h"

#include "engine/core/prop.h"
#include "engine/sound/click.h"

namespace gloop {
namespace {

constexpr float kSquash = 0.92f;

Vec3 squashed_from(Vec3 scale) { return {scale.x * kSquash, scale.y * kSquash, scale.z}; }

}  // namespace

void Button::on_press(const Touch& /*touch*/) {
  set_squashed(true);
  pressed.run(*this);
}

void Button::on_drag(const Touch& touch) { set_squashed(would_click(touch)); }

void Button::on_release(const Touch& touch) {
  set_squashed(false);
  const bool click = would_click(touch);
  released.run(*this);
  if (!click) return;
  clicked.run(*this);
  if (!silent) play_click();
}

// A button that travels away under a still finger counts as hit.
bool Button::would_click(const Touch& touch) const {
  return !scrolled_away() && ((touch.position - press_position()).length() < kTapSlack ||
                              local_area().contains(to_local(touch.position)));
}

void Button::set_squashed(bool squashed) {
  if (!squashes || squashed == rest_scale_.has_value()) return;
  if (squashed) {
    rest_scale_ = object().scale();
    object().set_scale(squashed_from(*rest_scale_));
    return;
  }
  // If somebody else has scaled it meanwhile, their value stands.
  if (object().scale() == squashed_from(*rest_scale_)) object().set_scale(*rest_scale_);
  rest_scale_.reset();
}

}  // namespace gloop
