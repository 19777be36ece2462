/*
 * Turns each tap on the slime into a ball, with the GameManager's flags choosing the stage.
 * Football1 is tested first, so once it is set, taps send balls to the pan even though Football
 * stays on.
 */
#include "play/football/eat_script3.h"

#include "play/football/football_scene.h"
#include "shared/steps.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// C starts at 4 and rises before use, so the stamps get orders 5, 6, 7 and 8, each in front of the
// last.
constexpr int kOrderOfFourthStamp = 8;

Object pop_out(const Object& original, Vec2 point) {
  const Object ball = original.copy_at(point);
  wiggle(ball, 180);
  return ball;
}

void bring_in(const Object& button) { button.move_x(4, 1).ease(Ease::Linear); }

}  // namespace

void EatScript3::on_pointer_down() {
  const Vec2 point = pointer_in_world().xy();
  game().topint = ++A;
  if (game().Football1) {
    send_ball_to_pan(point);
  } else if (game().Football) {
    stamp_ball(point);
  }
}

void EatScript3::stamp_ball(Vec2 point) {
  const auto& scene = find_component<FootballScene>();
  const Object ball = pop_out(scene.Footballsss, point);
  ball.set_parent(find("Container"));
  ball.sprite().set(scene.Balls.at(game().Ballint));
  ball.sprite().order = ++C;
  Poke.audio().play_if_silent();
  if (C >= kOrderOfFourthStamp) bring_in(Next1);
}

void EatScript3::send_ball_to_pan(Vec2 point) {
  // Taps after the fourth ball are ignored, since B is also the index of the next free place.
  if (B >= kPlacesInPan) return;
  const auto& scene = find_component<FootballScene>();
  const Object ball = pop_out(scene.Fotbalslime, point);
  scene.dress(ball);
  ball.set_parent(Main);
  POKE1.audio().play_if_silent();
  ball.jump_to(Main.child(B).position(), 1, 1);
  if (++B < kPlacesInPan) return;

  bring_in(Next2);
  hand.hide();
}

}  // namespace gloop
