#include "play/football/penalty.h"

#include "play/football/football_scene.h"
#include "shell/counters.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// The impulse of a kick: sideways for each unit of the needle's x, upwards, and towards the goal.
constexpr float kAim = 8;
constexpr int kLeastLift = 9;
constexpr int kMostLift = 12;
constexpr float kDrive = -30;

Object needle() { return find("meter-niddle (1)"); }
TweenAnimation& keeper_moves() { return find("char").get<TweenAnimation>(); }

void set_goal_open(bool open) {
  for (const char* area : {"Pool1", "Pool2", "Pool3", "Cage"}) {
    find(area).collider().set_enabled(open);
  }
}

Sequence bring_new_ball() {
  needle().resume_tweens();
  co_await seconds(1);

  game().Footbalhit = true;
  find_component<FootballScene>().NewFootBall();
  keeper_moves().pause();
}

bool in_play(const Object& ball) { return ball.tag() == "Tag1"; }

// The ball loses its tag, so that a rebound cannot end the same kick again, and makes room for the
// next one while it is still bouncing about.
void end_kick(Component& judge, const Object& ball, float lingers) {
  ball.get<TweenAnimation>().pause();
  ball.set_tag({});
  ball.set_parent({});
  ball.destroy_after(lingers);
  set_goal_open(false);
  find_component<FootballScene>().GoalIncrement();
  judge.run(bring_new_ball());
}

}  // namespace

void FootballHit::on_frame() {
  if (!pointer().down || !game().Footbalhit) return;
  game().Footbalhit = false;
  find("Kick").audio().play();
  set_goal_open(true);
  keeper_moves().play();

  Body& body = object().get<Body>();
  body.kinematic = false;
  const auto lift = static_cast<float>(random_int(kLeastLift, kMostLift));
  body.add_impulse({kAim * needle().position().x, lift, kDrive});
  needle().pause_tweens();
  find("Footballcontain").child(0).get<TweenAnimation>().play();
}

void PoolCol::on_collision(const Collision& collision) {
  if (!in_play(collision.other)) return;
  if (const Object crowd = find("Crowd"); !crowd.audio().playing()) {
    crowd.audio().play();
    crowd.particles().play();
  }
  FootballScene::set_FootballInt(add_to_counter(FootballScene::FootballInt(), 1));
  end_kick(*this, collision.other, 0.5f);
}

void Chracter::on_collision(const Collision& collision) {
  if (!in_play(collision.other)) return;
  find("Fail").audio().play_if_silent();
  end_kick(*this, collision.other, 1);
}

}  // namespace gloop
