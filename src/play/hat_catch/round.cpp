/*
 * Runs a round as two loops that share timeLeft: the physics step counts it down, and the
 * play_round coroutine drops things until it reaches zero. StartGame gives the player the hat and
 * starts the coroutine, which sets counting two seconds later; until then the clock stands still.
 */
#include "play/hat_catch/round.h"

#include "play/hat_catch/candy_catch.h"
#include "play/hat_catch/hat.h"

namespace gloop {

void HT_GameController::on_start() {
  if (!cam) cam = camera().object();
  maxWidth = furthest_x_in_view(cam, balls.at(0));
  show_time(timerText);
}

void HT_GameController::on_physics_step() {
  if (!counting) return;
  // Held at zero, so the label never shows a negative time.
  timeLeft = std::max(timeLeft - kPhysicsStep, 0.0f);
  show_time(CountingText);
}

void HT_GameController::StartGame() {
  splashScreen.deactivate();
  startButton.deactivate();
  hatController.get<HT_HatController>().ToggleControl(true);
  run(play_round());
}

Sequence HT_GameController::play_round() {
  co_await seconds(2);

  counting = true;
  while (timeLeft > 0) {
    drop_something();
    co_await seconds(random_float(1, 2));
  }
  co_await seconds(2);

  gameOverText.activate();
  co_await seconds(2);

  for (const Object& button : restartButton) button.activate();
}

void HT_GameController::drop_something() const {
  const int entry = random_int(0, static_cast<int>(balls.size()) - 1);
  const Vec2 from = object().position().xy() + Vec2{random_float(-maxWidth, maxWidth), 0};
  const Object ball = balls.at(entry).copy_at(from);
  ball.set_angle(0);
  // Entry 0 keeps its own picture. Entries are drawn evenly, so one bomb among five templates
  // falls about one time in five.
  if (entry != 0) ball.sprite().set(find_component<CandyCatch>().Toffies.at(random_int(0, 4)));
}

void HT_GameController::show_time(const Object& label) const {
  label.label().text = "TIME LEFT:\n" + std::to_string(std::lround(timeLeft));
}

}  // namespace gloop
