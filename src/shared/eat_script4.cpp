#include "shared/eat_script4.h"

namespace gloop {
namespace {

constexpr float kFingerDepth = 11;
constexpr float kMarkStays = 2;  // seconds
constexpr float kMarkFades = 2;

}  // namespace

Sequence EatScript4::ToppinSelect() {
  co_await next_frame();
  top1 = true;
}

void EatScript4::on_frame() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    const Object hit = object_under(touch.position);
    if (hit && hit.name() == "Color") poke(camera().to_world(touch.position, kFingerDepth));
  }
}

void EatScript4::poke(Vec3 point) {
  offset = point;
  const Object mark = PokingObject.copy_at(point);
  const Object slime = find("Color");
  if (slime.scale().x == 1) {  // otherwise it is still wobbling from an earlier poke
    slime.punch_scale({-0.05f, -0.05f}, 0.5f, 10, 0.3f)
        .ease(Ease::InBack)
        .on_complete(this, &EatScript4::Done);
  }
  mark.fade_to(0, kMarkFades).delay(kMarkStays);
  mark.destroy_after(kMarkStays + kMarkFades);
  mark.set_parent(slime);
  if (const Object sound = find("pok1")) sound.audio().play();
}

// By now a chooser may have put the slime away.
void EatScript4::Done() {
  if (const Object slime = find("Color")) slime.scale_to({1, 1, 1}, 0.1f).ease(Ease::Linear);
}

}  // namespace gloop
