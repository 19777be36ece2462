#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/input.h"

namespace gloop {

// A finger that has moved less than this, in view units, is still tapping.
inline constexpr float kTapSlack = 0.2f;

// A rectangle that takes fingers, on a canvas or in the world. A new finger, be it the first or the
// fifth, goes to the widget that is drawn on top, and then no collider gets a press from it; only a
// touchable collider that is drawn over the widget comes first. Widgets work on while game time is
// stopped.
class Widget : public Component {
 public:
  explicit Widget(std::optional<Rect> local = std::nullopt) : area(local) {}

  // Around the pivot. Unless set: what the object draws, and at least kSmallestTouch each way.
  std::optional<Rect> area;
  // Its place among the sorting orders. Unless set: that of what the object, or else its nearest
  // ancestor, draws. A widget always lies over those among its ancestors.
  std::optional<int> order;
  bool interactable = true;

  Rect local_area() const;
  // Where a press would now do something, in view units.
  std::optional<Rect> touch_area() const;

  void on_disable() override;

  // For the engine: hands this frame's touches to the widgets.
  static void dispatch_touches();

 protected:
  // The newest finger that came down on it. `on_drag` comes in every later frame, moving or not.
  virtual void on_press(const Touch& /*touch*/) {}
  virtual void on_drag(const Touch& /*touch*/) {}
  virtual void on_release(const Touch& /*touch*/) {}
  // In place of `on_release`, when the widget is switched off or a newer finger takes over.
  virtual void on_cancel() {}
  // A finger has come down somewhere else.
  virtual void on_press_elsewhere() {}
  virtual bool answers_presses() const { return true; }

  // A point of the view, in the object's own units.
  Vec2 to_local(Vec2 view) const;
  Vec2 press_position() const { return press_position_; }  // view units
  // Whether a scroll view around this widget has begun to follow its finger.
  bool scrolled_away() const { return scrolled_away_; }
  // From now on the held finger scrolls this widget, and is no tap on those inside it.
  void take_over_finger();
  // Whether its finger may also scroll the lists around it.
  virtual bool shares_finger() const { return true; }
  virtual bool scrolls() const { return false; }

 private:
  friend class WidgetDispatch;

  std::optional<Rect> reach() const;

  Vec2 press_position_;
  bool scrolled_away_ = false;
};

// Swallows the presses that would reach what lies behind a popup. Unless it is given an area, it
// covers the whole view.
class Blocker : public Widget {
 public:
  explicit Blocker(Rect local = {-100, -100, 100, 100}) : Widget(local) {}

 protected:
  bool answers_presses() const override { return false; }
  bool shares_finger() const override { return false; }
};

// The widget that a finger at this point of the view would press, if any.
Widget* widget_under(Vec2 view);

}  // namespace gloop
