/*
 * Turns a press into one upward push and one run through the flap pictures, unless isDead is set.
 */
#include "play/pony_flight/bird.h"

#include "engine/physics/physics_2d.h"

namespace gloop {

void Bird::on_frame() {
  if (isDead || !pointer().down) return;
  log("Flap Now");
  Body2D& body = object().get<Body2D>();
  // Clearing the fall first makes each press rise alike.
  body.velocity = {};
  body.add_force({0, upForce});
  run(show_flap());
}

void Bird::on_collision(const Collision& /*collision*/) { object().get<Body2D>().velocity = {}; }

Sequence Bird::show_flap() {
  co_await next_frame();
  for (const Sprite& picture : FlappSprites) {
    object().sprite().set(picture);
    co_await seconds(0.1f);
  }
}

}  // namespace gloop
