/*
 * Holds the prompts and answers that the role-play scenes share. The done sign, the arrow and the
 * next button are handed back unseen, for the caller to reveal when their moment comes. The done
 * sign then celebrates by itself, through a component that waits for its activation. A pulse is a
 * tween under a common id, by which stop_pulse finds what start_pulse began.
 */
#include "roleplay/signs.h"

#include "kit/kit.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr char kPulse[] = "pulse";
constexpr int kKeyOrder = 40;

class DoneSign : public Component {
 public:
  DoneSign(bool with_praise, float size) : with_praise_(with_praise), size_(size) {}

  // The sign is spawned inactive and at scale 0, so the growth, the confetti and the praise wait
  // until it is first activated.
  void on_start() override {
    object().scale_to({size_, size_}, 0.5f).ease(Ease::OutBack);
    zembra::particles_1();
    if (with_praise_) praise();
  }

 private:
  bool with_praise_;
  float size_;
};

}  // namespace

void start_pulse(const Object& object, float size) {
  object.scale_to({size, size, 1}, 0.4f).ease(Ease::Linear).loops(kForever).id(kPulse);
}

// The tween can be cut off at a size in between, hence the reset. Tweens without the pulse id keep
// running.
void stop_pulse(const Object& object, float size) {
  object.kill_tweens(kPulse);
  object.set_scale({size, size, size});
}

void switch_button(const Object& button, bool on) { button.get<TouchButton>().set_enabled(on); }

bool button_is_on(const Object& button) { return button.get<TouchButton>().enabled(); }

void chime(std::string_view sound) { find("Touch sounds").audio().play_once(sfx(sound)); }

std::vector<Sprite> tick_and_cross() { return {kSigns("tick"), kSigns("cross")}; }

// `pictures` must be in the order of tick_and_cross: entry 0 for right, entry 1 for wrong.
void show_verdict(const Object& mark, const std::vector<Sprite>& pictures, bool right) {
  mark.sprite().set(pictures.at(right ? 0 : 1));
  mark.show();
  mark.punch_scale({0.25f, 0.25f}, 0.4f, 4);
  chime(right ? "ding" : "fail");
}

void add_idle_face(Vec2 at, std::function<bool()> idle) {
  spawn("Idle face")
      .at(at)
      .picture(kSigns("idle"), order::kItem)
      .clip(bob())
      .with<ShownWhile>(std::move(idle));
}

Prop add_arrow(std::string name, Vec2 tip, float angle) {
  return spawn(std::move(name))
      .at(tip)
      .turned(angle)
      .picture(kSigns("arrow"), order::kPanel)
      .clip(Clip(0.7f).looping().swing(Channel::PoseY, 0, 0.18f))
      .hidden();
}

Prop add_done_sign(Vec2 at, bool with_praise, float size) {
  return overlay()
      .spawn("Indicator")
      .at(at)
      .scaled(0)
      .picture(kSigns("done"), order::kPanel)
      .clip(Clip(2).looping().swing(Channel::PoseAngle, -5, 5))
      .with<DoneSign>(with_praise, size)
      .inactive();
}

Prop add_waiting_next(Vec2 at, const Object& target, std::string message, int number) {
  return next_button("next", target, std::move(message), number)
      .under(overlay())
      .at({at.x, at.y, kNextWaits.z})
      .inactive();
}

Prop add_key(const Prop& key, Sprite cap, std::string legend, const Object& target,
             std::string message, int number) {
  // The touch box is 0.02 narrower and 0.06 lower than the cap, so keys laid edge to edge keep a
  // gap between their boxes.
  const Vec2 size = cap.bounds().size() - Vec2{0.02f, 0.06f};
  key.picture(cap, kKeyOrder).box(size);
  key.spawn("legend").text(std::move(legend), {.size = 0.42f}, kKeyOrder + 1);
  TouchButton& button = key.add<TouchButton>(target, std::move(message), number);
  button.buttonDownSound = sfx("beep");
  button.pressedWaitTime = 0;
  return key;
}

// The object starts at y scale 0, while the sprite's own y scale is 1 / `printed`, so the two
// cancel at full length: with `printed` at 0.5 the sprite has 2, and 0.5 * 2 = 1. `printed` must
// not be 0.
Prop add_paper(const Prop& prop, Sprite picture, int order, float printed) {
  prop.scaled(1, 0).picture(picture, order).sprite().pose.scale.y = 1 / printed;
  return prop;
}

}  // namespace gloop
