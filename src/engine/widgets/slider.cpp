#include "engine/widgets/slider.h"

#include "engine/core/prop.h"
#include "engine/draw/sprite.h"

namespace gloop {

// The knob can be gripped at either end, where half of it stands beyond the track.
Slider::Slider(float length, Object knob, Object bar, float value)
    : Widget(Rect::around({}, {length + kSmallestTouch / 2, kSmallestTouch})),
      length_(length),
      knob_(knob),
      bar_(bar),
      value_(std::clamp(value, 0.0f, 1.0f)) {}

void Slider::set_value(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  show_value();
  changed.run(*this);
}

void Slider::on_drag(const Touch& touch) { set_value(to_local(touch.position).x / length_ + 0.5f); }

void Slider::show_value() const {
  if (bar_) bar_.sprite().fill = value_;
  if (!knob_) return;
  const Vec3 at = knob_.local_position();
  knob_.set_local_position({(value_ - 0.5f) * length_, at.y, at.z});
}

}  // namespace gloop
