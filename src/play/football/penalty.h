#pragma once

// A penalty kick, and the two ways in which it ends.

#include "engine/engine.h"

namespace gloop {

// On the ball: a press anywhere kicks it where the needle points.
class FootballHit : public Component {
 public:
  void on_frame() override;
};

// On the areas behind the goal line: a goal.
class PoolCol : public Component {
 public:
  void on_collision(const Collision& collision) override;
};

// On the keeper: a save.
class Chracter : public Component {
 public:
  void on_collision(const Collision& collision) override;
};

}  // namespace gloop
