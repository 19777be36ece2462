/*
 * Bobs the pony until inGame is set, then lets its physics body carry it while presses set the
 * speed. Triggers decide the rest by name and tag: an obstacle ends the flight, "land" stops the
 * fall, and "pass_trigger" scores. crash does not set dead itself; it broadcasts GameOver to the
 * objects tagged "movable", and the pony hears it because the scene tags it so.
 */
#include "play/pony_flight/bird_control.h"

#include "engine/physics/physics_2d.h"
#include "play/pony_flight/game_main.h"
#include "play/pony_flight/score_mgr.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr float kNoseDown = -90;
constexpr float kNoseUp = 30;
constexpr int kBackTarget = 1;

}  // namespace

Sequence BirdControl::bob() {
  struct Leg {
    float height, time;
  };
  // Heights are offsets from the rest height, not steps, so a round takes 1.2 seconds and ends
  // where it began.
  static constexpr Leg kLegs[] = {{0.05f, 0.3f}, {-0.1f, 0.6f}, {0, 0.3f}};
  const float rest = object().position().y;
  while (true) {
    for (const Leg& leg : kLegs) {
      object().move_y(rest + leg.height, leg.time).ease(Ease::Linear);
      co_await seconds(leg.time);
    }
  }
}

void BirdControl::on_frame() {
  if (!inGame) return;
  // Bobbing would otherwise go on moving the height against the body's own motion.
  stop_sequences();
  object().kill_tweens();
  if (!dead && pointer().down) flap();
  tilt();
  leave_on_back_key(kBackTarget);
}

void BirdControl::JumpUp() {
  Body2D& body = object().get<Body2D>();
  body.kind = Body2D::Kind::Dynamic;  // until the first jump it hangs in the air
  body.velocity = {0, upSpeed};
  object().audio().play_once(jumpUp);
}

void BirdControl::flap() {
  JumpUp();
  find_component<GameMain>().CountingScore.label().text = "Score = " + std::to_string(++a);
  find("Tp").particles().play();
}

void BirdControl::tilt() const {
  // At a rate of 25 the nose stays at 30 until the fall passes 1.2 units a second, and points
  // straight down from 6.
  const float angle = object().get<Body2D>().velocity.y * static_cast<float>(rotateRate) + 60;
  object().set_angle(landed ? kNoseDown : std::clamp(angle, kNoseDown, kNoseUp));
}

void BirdControl::on_trigger_enter(Object other) {
  const bool obstacle =
      other.name() == "land" || other.name() == "land1" || other.tag() == "movable";
  if (obstacle && !dead) crash();
  // A pony that is already dead must still come to rest here, so this stands apart from crash.
  if (other.name() == "land") {
    Body2D& body = object().get<Body2D>();
    body.gravity_scale = 0;
    body.velocity = {};
    landed = true;
  }
  if (other.name() == "pass_trigger") {
    scoreMgr.get<ScoreMgr>().AddScore();
    object().audio().play_once(score);
  }
}

void BirdControl::crash() const {
  for (const Object& mover : find_all_tagged("movable")) mover.broadcast("GameOver");
  object().clips().play("die");
  object().audio().play_once(hit);
  log("Mar Gya");
  const auto& main = find_component<GameMain>();
  main.PausePanel.activate();
  main.CountingScore.set_parent(main.PausePanel);
}

}  // namespace gloop
