#pragma once

#include "engine/engine.h"

namespace gloop {

// Starts the pony's flight at the first press.
class GameMain : public Component {
 public:
  Object bird;  // the pony
  Object readyPic;
  Object tipPic;
  Object pipeSpawner;
  Object CountingScore;  // the label that counts the flaps
  Object PausePanel;     // shown when the flight is over

  void StartGame();

  void on_start() override;
  void on_frame() override;

 private:
  bool gameStarted = false;
};

// The buttons at the end of a flight.
class FlyDeath : public Component {
 public:
  FlyDeath() { handle("Btns", &FlyDeath::Btns); }

  void Btns(int Select);
};

}  // namespace gloop
