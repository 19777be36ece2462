#pragma once

// One round of the hat catch, from the start button to the restart button.

#include "engine/engine.h"

namespace gloop {

// Sits above the view, and drops sweets and bombs until the time is up.
class HT_GameController : public Component {
 public:
  Object cam;                 // the main camera, unless set
  std::vector<Object> balls;  // templates; all but the first get the look of a random sweet
  float timeLeft = 0;         // seconds
  Object timerText;           // tells the length of the round beforehand
  Object CountingText;        // counts it down
  Object gameOverText;
  std::vector<Object> restartButton;
  Object splashScreen;
  Object startButton;
  Object hatController;

  void StartGame();
  // From the first drop until the time is up.
  bool under_way() const { return counting && timeLeft > 0; }

  void on_start() override;
  void on_physics_step() override;

 private:
  Sequence play_round();
  void drop_something() const;
  void show_time(const Object& label) const;

  float maxWidth = 0;  // how far to each side things may fall
  bool counting = false;
};

class HT_StartGame : public Touchable {
 public:
  explicit HT_StartGame(Object controller) : gameController(controller) {}

  Object gameController;

  void on_pointer_down() override { gameController.get<HT_GameController>().StartGame(); }
};

class HT_Restart : public Touchable {
 public:
  void on_pointer_down() override { reload_scene(); }
};

}  // namespace gloop
