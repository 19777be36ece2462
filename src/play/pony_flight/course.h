#pragma once

// What moves past the pony. All of it stops at the message "GameOver".

#include "engine/engine.h"

namespace gloop {

// Sends obstacles in from the right at an even rhythm.
class PipeSpawner : public Component {
 public:
  PipeSpawner() { handle("GameOver", &PipeSpawner::GameOver); }

  float spawnTime = 5;         // seconds between two obstacles
  float spawnDelay = 3;        // seconds before the first
  std::vector<Object> pipe;    // three templates
  std::vector<float> heights;  // where the middle of a gap may be

  void StartSpawning();
  void Spawn() const;
  void GameOver() { cancel_calls(); }
};

// An obstacle with a gap in it.
class PipeMove : public Component {
 public:
  static constexpr float kEndOfCourse = -3;  // the x at which it is removed

  explicit PipeMove(float speed) : moveSpeed(speed) { handle("GameOver", &PipeMove::GameOver); }

  float moveSpeed;  // negative for leftwards

  void GameOver();

  void on_create() override;
  void on_frame() override;
};

// Endless ground: it moves by one repeat of its pattern, and jumps back.
class LandControl : public Component {
 public:
  static constexpr float kPattern = 0.48f;
  static constexpr float kPatternTime = 0.5f;

  LandControl() { handle("GameOver", &LandControl::GameOver); }

  void GameOver() { scroll_.kill(); }

  void on_start() override;

 private:
  Tween scroll_;
};

}  // namespace gloop
