#pragma once

#include <string>

#include "engine/widgets/actions.h"
#include "engine/widgets/widget.h"

namespace gloop {

// Squashes under the finger, and clicks when it lifts:
//
//   list.spawn("Tile").picture(art("tile"), 5).with<Button>(hub, "btnSelect", 3);
class Button : public Widget {
 public:
  Button() = default;
  explicit Button(std::function<void()> action) { clicked.add(std::move(action)); }
  Button(Object target, std::string message, int number = 0) {
    clicked.send(target, std::move(message), number);
  }

  Actions clicked;   // not if the finger has slid off, or has begun to scroll a list
  Actions pressed;   // the finger came down on it
  Actions released;  // that finger lifted, wherever it is by now
  bool silent = false;
  bool squashes = true;

 protected:
  void on_press(const Touch& touch) override;
  void on_drag(const Touch& touch) override;
  void on_release(const Touch& touch) override;
  void on_cancel() override { set_squashed(false); }

 private:
  bool would_click(const Touch& touch) const;
  void set_squashed(bool squashed);

  std::optional<Vec3> rest_scale_;  // set while it is squashed
};

}  // namespace gloop
