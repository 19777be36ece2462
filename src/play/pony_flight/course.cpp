/*
 * Spawns obstacles at a fixed rhythm, drives them at constant speed to the end of the course, and
 * loops the ground.
 */
#include "play/pony_flight/course.h"

#include "engine/physics/physics_2d.h"

namespace gloop {

void PipeSpawner::StartSpawning() {
  call_every(spawnDelay, spawnTime, [this] { Spawn(); });
}

void PipeSpawner::Spawn() const {
  const float height = random_entry(heights);
  const Object made = pipe.at(random_int(0, 2)).copy_at({object().position().x + 2, height});
  made.set_rotation(object().rotation());
}

void PipeMove::on_create() { object().get<Body2D>().velocity = {moveSpeed, 0}; }

void PipeMove::on_frame() {
  if (object().position().x <= kEndOfCourse) object().destroy();
}

void PipeMove::GameOver() { object().get<Body2D>().velocity = {}; }

void LandControl::on_start() {
  // A pattern of 0.48 in 0.5 seconds makes 0.96 a second, the speed the scene gives its obstacles,
  // so both move together.
  const float end = object().position().x - kPattern;
  scroll_ = object().move_x(end, kPatternTime).ease(Ease::Linear).loops(kForever);
}

}  // namespace gloop
