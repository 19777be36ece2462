#pragma once

#include "engine/widgets/actions.h"
#include "engine/widgets/widget.h"

namespace gloop {

// A value from 0 to 1, set by a finger along a track that runs left to right through the pivot.
class Slider : public Widget {
 public:
  // `knob` is a child that is moved along the track, `bar` an object whose sprite is filled up to
  // the value. Either may be empty.
  explicit Slider(float length, Object knob = {}, Object bar = {}, float value = 0);

  Actions changed;  // by a finger or by set_value()

  float value() const { return value_; }
  void set_value(float value);

  void on_create() override { show_value(); }

 protected:
  void on_press(const Touch& touch) override { on_drag(touch); }
  void on_drag(const Touch& touch) override;
  void on_release(const Touch& touch) override { on_drag(touch); }
  bool shares_finger() const override { return false; }

 private:
  void show_value() const;

  float length_;
  Object knob_;
  Object bar_;
  float value_;
};

}  // namespace gloop
