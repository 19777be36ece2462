#include "kit/jellies.h"

#include "engine/physics/soft_body.h"
#include "kit/effects.h"
#include "kit/orders.h"
#include "kit/stage.h"

namespace gloop {
namespace {

// Lies on the floor below its jelly, and pales as that rises.
class FloorShadow : public Drawable {
 public:
  FloorShadow() { order = order::kTable - 1; }

  void draw(Painter& painter) const override {
    constexpr float kGoneAt = 4;  // units above the floor
    const Rect body = object().get<SoftBody>().bounds();
    const float nearness = std::clamp(1 - (body.bottom - kJellyFloor) / kGoneAt, 0.0f, 1.0f);
    painter.quad(picture_, {},
                 Rect::around({body.centre().x, kJellyFloor}, {body.width() * 1.3f, 0.6f}),
                 kWhite.with_alpha(nearness));
  }

 private:
  Sprite picture_ = kProps("shadow");
};

class Squeaker : public Touchable {
 public:
  void on_pointer_down() override { object().audio().play(); }
};

// The room's ceiling for a thrown jelly: just inside the top of the view, as the walls are inside
// its sides. It stops only what rises, so that a fresh jelly still drops in from above the view.
class UnderCeiling : public Component {
 public:
  void on_physics_step() override {
    constexpr float kCeiling = kView.top - kJellyWallGap;
    constexpr float kBounce = 0.35f;    // of the speed with which it meets the ceiling
    constexpr float kHeardFrom = 2.5f;  // the slowest blow that on_landing sounds
    SoftBody& body = object().get<SoftBody>();
    const float rise = body.velocity().y;
    if (rise <= 0 || body.held()) return;
    const Rect bounds = body.bounds();
    if (bounds.top + rise * kPhysicsStep < kCeiling || bounds.bottom > kCeiling) return;
    body.add_velocity({0, -rise * (1 + kBounce)});
    if (body.on_landing && rise >= kHeardFrom) body.on_landing(object(), std::min(rise, 14.0f));
  }
};

class Target : public Component {
 public:
  void on_trigger_enter(Object /*other*/) override {
    object().particles().play();
    object().audio().play();
    if (!swell_.alive()) swell_ = object().punch_scale({0.2f, 0.2f}, 0.5f, 3, 0.5f);
  }

 private:
  Tween swell_;
};

}  // namespace

void add_jelly_room() {
  constexpr float kCeiling = kJellyDropY + 1.6f;
  constexpr float kLeft = kView.left + kJellyWallGap;
  constexpr float kRight = kView.right - kJellyWallGap;
  spawn("Room").with<EdgeCollider2D>(std::vector<Vec2>{{kLeft, kJellyFloor},
                                                       {kRight, kJellyFloor},
                                                       {kRight, kCeiling},
                                                       {kLeft, kCeiling},
                                                       {kLeft, kJellyFloor}});
}

Prop make_jelly(const Prop& prop, Sprite picture, Outline edge, const Object& face, Sound squeak) {
  SoftBody& body = prop.add<SoftBody>(picture, std::move(edge), order::kItem);
  body.face = face;
  face.sprite().order = order::kItem + 1;
  body.on_landing = [soft = sfx("squish_3"), hard = sfx("slap")](Object jelly, float speed) {
    constexpr float kHardLanding = 8;
    jelly.audio().play_once(speed < kHardLanding ? soft : hard);
  };
  return prop.sound(squeak).with<Squeaker>().with<FloorShadow>().with<UnderCeiling>();
}

Prop jelly_target(const Prop& prop, float radius, Sound sound) {
  prop.add<CircleCollider2D>(radius).trigger = true;
  return prop.emits(sparkle_burst(), order::kEffects).sound(sound).with<Target>();
}

}  // namespace gloop
