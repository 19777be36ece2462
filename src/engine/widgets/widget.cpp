/*
 * Decides which widgets get each finger, and where a widget can be pressed. Each dispatch first
 * follows the fingers already held, then hands out the new ones. A new finger goes to the topmost
 * widget under it and, if that widget shares it, to the scroll views around it as well. The
 * dispatcher's list of holds is the shared state: a widget is called for drags and releases only
 * while it has a hold there, and switching it off removes the hold.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <tuple>

#include "engine/core/prop.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/physics/picking.h"

namespace gloop {
namespace {

// Greater is nearer to the eye: on a canvas, sorting order, minus the depth.
using Layer = std::tuple<bool, int, float>;

Layer layer_of(const Object& object, std::optional<int> order = std::nullopt) {
  for (Object at = object; at && !order; at = at.parent()) {
    if (const auto* drawable = at.try_get<Drawable>()) order = drawable->order;
  }
  return {object.on_canvas(), order.value_or(0), -object.position().z};
}

Layer layer_of(const Widget& widget) {
  Layer layer = layer_of(widget.object(), widget.order);
  for (Object at = widget.object().parent(); at; at = at.parent()) {
    // Taking the greater layer keeps a widget from sinking below a widget it sits in, even when
    // its own sorting order is lower. The call recurses, so this holds for outer widgets all the
    // way up.
    if (const auto* outer = at.try_get<Widget>()) return std::max(layer, layer_of(*outer));
  }
  return layer;
}

// In hierarchy order.
std::vector<Widget*> running_widgets() {
  std::vector<Widget*> widgets;
  World::current().hierarchy.search([&widgets](const Node& node) {
    for (const auto& component : node.components) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget != nullptr && widget->running()) widgets.push_back(widget);
    }
    return false;
  });
  return widgets;
}

bool has_touchable_over(const Widget& widget, Vec2 view) {
  const Object hit = press_target(view);
  // Strictly greater, so on an equal layer the widget wins over the collider.
  return hit && is_pressable(hit) && layer_of(hit) > layer_of(widget);
}

}  // namespace

// Which widget holds which finger. One finger may be held by a widget and by the lists around it.
class WidgetDispatch {
 public:
  static WidgetDispatch& get() { return run_state<WidgetDispatch>(); }

  static Widget* topmost(Vec2 view) {
    Widget* top = nullptr;
    for (Widget* widget : running_widgets()) {
      const std::optional<Rect> reach = widget->reach();
      if (!reach || !reach->contains(view)) continue;
      // At equal layers the later one in the hierarchy wins. touch_area() follows the same rule,
      // so the two must change together.
      if (top == nullptr || layer_of(*widget) >= layer_of(*top)) top = widget;
    }
    return top != nullptr && has_touchable_over(*top, view) ? nullptr : top;
  }

  void dispatch() {
    // A copy, since the callbacks can erase holds while this loop runs. Its shared pointers also
    // keep each widget alive through its own callback.
    for (const Hold& hold : std::vector(holds_)) {
      if (!is_held(*hold.widget)) continue;  // an earlier callback has switched it off
      World::current().guard(hold.widget.get(), [&] { follow(hold); });
    }
    for (const Touch& touch : input().touches()) {
      if (touch.phase == TouchPhase::Began) World::current().guard(nullptr, [&] { press(touch); });
    }
  }

  void cancel(Widget& widget) {
    // The hold goes first, so on_cancel() comes once per hold, and not at all for a widget that
    // holds no finger.
    if (drop(widget)) widget.on_cancel();
  }

  void give_finger_to(const Widget& list) {
    const auto own = find_hold(list);
    if (own == holds_.end()) return;
    for (const Hold& hold : holds_) {
      // The others keep their holds and still get on_drag() and on_release(), so they have to ask
      // scrolled_away() themselves.
      if (hold.finger == own->finger && hold.widget != own->widget)
        hold.widget->scrolled_away_ = true;
    }
  }

 private:
  struct Hold {
    std::shared_ptr<Widget> widget;
    int finger;
  };

  std::vector<Hold>::iterator find_hold(const Widget& widget) {
    return std::ranges::find(holds_, &widget, [](const Hold& hold) { return hold.widget.get(); });
  }
  bool is_held(const Widget& widget) { return find_hold(widget) != holds_.end(); }
  bool drop(const Widget& widget) {
    return std::erase_if(holds_, [&](const Hold& hold) { return hold.widget.get() == &widget; }) >
           0;
  }

  void press(const Touch& touch) {
    Widget* top = topmost(touch.position);
    for (Widget* widget : running_widgets()) {
      if (widget != top) widget->on_press_elsewhere();
    }
    if (top == nullptr) return;
    input().claim_for_widget(touch.finger);

    // From the inside out. Holds are followed in this order too, so when two nested lists could
    // start to scroll in the same frame, the inner one takes the finger.
    std::vector<Widget*> takers{top};
    for (Object at = top->object().parent(); at && top->shares_finger(); at = at.parent()) {
      auto* outer = at.try_get<Widget>();
      if (outer != nullptr && outer->scrolls() && outer->reach()) takers.push_back(outer);
    }
    for (Widget* widget : takers) {
      // The on_press() of an earlier taker may have switched this one off.
      if (!widget->running()) continue;
      // Ends any hold by an older finger, which keeps each widget to one hold; find_hold() relies
      // on that.
      cancel(*widget);
      holds_.push_back(
          {std::static_pointer_cast<Widget>(widget->shared_from_this()), touch.finger});
      widget->press_position_ = touch.position;
      widget->scrolled_away_ = false;
      widget->on_press(touch);
    }
  }

  void follow(const Hold& hold) {
    Widget& widget = *hold.widget;
    const auto& touches = input().touches();
    const auto touch = std::ranges::find(touches, hold.finger, &Touch::finger);
    // A held finger that shows as Began is a new touch under the same number, so the old hold is
    // cancelled rather than continued.
    if (touch == touches.end() || touch->phase == TouchPhase::Began || !widget.interactable) {
      cancel(widget);
    } else if (touch->phase == TouchPhase::Ended) {
      // Dropped before the callback, so that a widget that switches itself off in on_release()
      // gets no on_cancel() as well.
      drop(widget);
      widget.on_release(*touch);
    } else {
      widget.on_drag(*touch);
    }
  }

  std::vector<Hold> holds_;
};

Widget* widget_under(Vec2 view) { return WidgetDispatch::topmost(view); }

void Widget::dispatch_touches() { WidgetDispatch::get().dispatch(); }

// An override has to call this, or the widget keeps its finger and goes on getting drags while it
// is off.
void Widget::on_disable() { WidgetDispatch::get().cancel(*this); }

void Widget::take_over_finger() { WidgetDispatch::get().give_finger_to(*this); }

Rect Widget::local_area() const {
  if (area) return *area;
  const auto* drawable = object().try_get<Drawable>();
  const Rect drawn = drawable != nullptr ? drawable->visible_area().value_or(Rect{}) : Rect{};
  return Rect::around(drawn.centre(), {std::max(drawn.width(), kSmallestTouch),
                                       std::max(drawn.height(), kSmallestTouch)});
}

std::optional<Rect> Widget::reach() const {
  if (!running() || !interactable) return std::nullopt;
  if (!object().on_canvas() && try_camera() == nullptr) return std::nullopt;
  const Rect reach = view_bounds(object(), local_area()).intersect(unclipped_view(object()));
  if (reach.empty()) return std::nullopt;
  return reach;
}

std::optional<Rect> Widget::touch_area() const {
  const std::optional<Rect> own = answers_presses() ? reach() : std::nullopt;
  if (!own) return std::nullopt;
  bool after_this = false;
  for (const Widget* other : running_widgets()) {
    after_this |= other == this;
    const std::optional<Rect> blocked = other->answers_presses() ? std::nullopt : other->reach();
    // Only a blocker that covers the whole of this widget's reach counts; one that covers part of
    // it leaves the full area as the answer.
    if (!blocked || blocked->intersect(*own) != *own) continue;
    const Layer theirs = layer_of(*other);
    if (after_this ? theirs >= layer_of(*this) : theirs > layer_of(*this)) return std::nullopt;
  }
  return own;
}

Vec2 Widget::to_local(Vec2 view) const {
  const Placement placement = object().placement();
  const Vec3 point = object().on_canvas()
                         ? Vec3{view.x, view.y, placement.origin.z}
                         : camera().to_world(view, camera().to_view(placement.origin).z);
  return placement.local_point(point).xy();
}

}  // namespace gloop
