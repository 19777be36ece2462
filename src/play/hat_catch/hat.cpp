/*
 * Moves the hat after the pointer and settles what a caught thing does. HT_HatController stands
 * still until its control is switched on; HT_Score and HT_DestroyOnContact answer trigger contacts
 * independently and tell things apart by tag.
 */
#include "play/hat_catch/hat.h"

#include "engine/physics/physics_2d.h"

namespace gloop {

float furthest_x_in_view(const Object& cam, const Object& object) {
  const float edge = cam.get<Camera>().to_world({kView.right, kView.top}).x;
  // Half the width comes off so that the picture's side stops at the edge: an edge at 5 and a
  // picture 2 wide give 4.
  return edge - object.sprite().bounds().width() / 2;
}

void HT_HatController::on_start() {
  if (!cam) cam = camera().object();
  maxWidth = furthest_x_in_view(cam, object());
  canControl = false;
}

void HT_HatController::on_physics_step() {
  if (!canControl) return;
  const float x = cam.get<Camera>().to_world(pointer().position).x;
  // One limit serves both sides, which fits a view centred on x = 0.
  object().get<Body2D>().move_position({std::clamp(x, -maxWidth, maxWidth), 0});
}

void HT_Score::on_start() {
  score = 0;
  UpdateScore();
}

void HT_Score::on_trigger_enter(Object other) {
  score += other.tag() == "Bomb" ? -ballValue : ballValue;
  UpdateScore();
}

void HT_Score::UpdateScore() const { Score.label().text = "SCORE:\n" + std::to_string(score); }

void HT_DestroyOnContact::on_trigger_enter(Object other) {
  log("Destroy");
  other.destroy();
  if (object().tag() != "Hat") return;
  if (other.tag() == "Bomb") BatSound.audio().play();
  if (other.tag() == "Tag1") CanSound.audio().play();
}

}  // namespace gloop
