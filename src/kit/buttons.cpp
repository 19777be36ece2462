/*
 * Builds the scenes' buttons: each is a prop with a picture, a collider and a TouchButton that
 * sends a message to a target. The builders all end in make_button(), and on_press() can then
 * change when the message goes out. The corner home button and EndHome work together through the
 * overlay, where EndHome finds that button by name and puts it away while another way home is near
 * the view.
 */
#include "kit/buttons.h"

#include "engine/sound/click.h"
#include "kit/hints.h"
#include "kit/orders.h"
#include "kit/stage.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr std::string_view kCornerHome = "home";

Prop home_picture() {
  return overlay()
      .spawn(std::string(kCornerHome))
      .at({-4.2f, kTopRow, -3})
      .picture(kKit("home"), order::kButton);
}

class ClickOnPress : public Component {
 public:
  void on_pointer_down() override { play_click(); }
};

// On a button that leads home: while it shows, the corner home button is put away. It goes as the
// button comes near the view, since the button may still move in the frame after this one looks.
class EndHome : public Component {
 public:
  void on_enable() override { show_corner(!comes_in()); }
  void on_frame() override { show_corner(!comes_in()); }
  void on_disable() override { show_corner(true); }

 private:
  bool comes_in() const {
    constexpr float kNear = 0.6f;  // more than the quickest button moves in a frame
    const SpriteRenderer* picture = object().try_get<SpriteRenderer>();
    // A button that is faded out or has its sprite off does not count, so the corner button stays
    // until there is something to see in its place.
    if (picture == nullptr || !picture->running() || picture->alpha() <= 0) return false;
    const std::optional<Rect> area = picture->visible_area();
    const Rect near{kView.left - kNear, kView.bottom - kNear, kView.right + kNear,
                    kView.top + kNear};
    return area && !view_bounds(object(), *area).intersect(near).empty();
  }

  void show_corner(bool shown) {
    if (shown) {
      // Wakes only the button that this component put away itself; a corner button that was
      // already off stays off.
      if (corner_) corner_.activate();
      corner_ = {};
      return;
    }
    // This runs every frame, so once a button is put away there is nothing more to look for.
    if (corner_) return;
    for (const Object& button : overlay().children()) {
      // Inactive ones are passed over, so a button that something else has switched off is not
      // claimed here and woken later.
      if (button.name() == kCornerHome && button.active_self()) corner_ = button;
    }
    if (corner_) corner_.deactivate();
  }

  Object corner_;  // while it is put away
};

}  // namespace

Prop end_home(const Prop& button) { return button.with<EndHome>(); }

Prop make_button(const Prop& prop, const Object& target, std::string message, int number) {
  // A collider that the prop already has is kept, so a caller can shape the touch area beforehand.
  if (!prop.has<Collider>()) prop.touch_box();
  return prop.with<TouchButton>(target, std::move(message), number);
}

Prop press_button(const Prop& prop, const Object& target, std::string message) {
  return on_press(make_button(prop, target, std::move(message)));
}

Prop on_press(const Prop& button) {
  TouchButton& touch = button.get<TouchButton>();
  // Moved rather than copied, so that the message is not sent a second time as the finger lifts.
  // Only what is in TouchUp by now moves; anything added to it later still acts on the lift.
  touch.TouchDown = std::exchange(touch.TouchUp, {});
  return button;
}

Prop picture_button(const Prop& prop, Vec2 at, Sprite picture, const Object& target,
                    std::string message, int number) {
  prop.at({at.x, at.y, kNextWaits.z}).picture(picture, order::kButton);
  return make_button(prop, target, std::move(message), number);
}

Prop next_button(std::string name, const Object& target, std::string message, int number) {
  const Prop arrow = spawn(std::move(name)).at(kNextWaits).picture(kKit("next"), order::kButton);
  return make_button(arrow.clip(pulse()), target, std::move(message), number);
}

Prop hidden_next_button(std::string name, float x, const Object& target, std::string message) {
  return next_button(std::move(name), target, std::move(message))
      .at({x, kNextWaits.y, kNextWaits.z})
      .off<SpriteRenderer, BoxCollider>();
}

Prop home_button() {
  const Prop button = home_picture().with<ClickOnPress>().with<Homebtn>();
  // The button is its own target, so "Home" goes to the object that carries Homebtn.
  return make_button(button, button, "Home");
}

Prop home_button(const Object& target, std::string message, int number) {
  return make_button(home_picture(), target, std::move(message), number);
}

Prop end_buttons(const Prop& group, const Object& target, const std::string& message,
                 EndButtons numbers, Vec2 step) {
  struct Wanted {
    const char* name;
    const char* picture;
    int number;
  };
  if (settings().store_prefix.empty()) numbers.store = 0;
  std::vector<Wanted> row{{"end home", "home_large", numbers.home},
                          {"end store", "star", numbers.store},
                          {"end replay", "replay", numbers.replay}};
  // Left out before the places are worked out, so that the remaining buttons close up without a
  // gap.
  std::erase_if(row, [](const Wanted& button) { return button.number == 0; });

  // Centres the row on the pivot: with a step of 1.6, three buttons stand at -1.6, 0 and 1.6, and
  // two at -0.8 and 0.8.
  Vec2 at = step * (-static_cast<float>(row.size() - 1) / 2);
  for (const Wanted& button : row) {
    const Prop made = picture_button(group.spawn(button.name), at, kKit(button.picture), target,
                                     message, button.number);
    if (std::string_view(button.name) == "end home") end_home(made);
    at += step;
  }
  return group;
}

// The action is kept for as long as the cue lives, so whatever it captures by reference must last
// that long too.
Object cue(std::function<void()> action) { return spawn("Cue").with<Cue>(std::move(action)); }

}  // namespace gloop
