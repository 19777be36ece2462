/*
 * Waits for the first press, then hands the flight to BirdControl and PipeSpawner; FlyDeath
 * answers the buttons at the end.
 */
#include "play/pony_flight/game_main.h"

#include "play/pony_flight/bird_control.h"
#include "play/pony_flight/course.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {

void GameMain::on_start() { music().volume = 0.05f; }

void GameMain::on_frame() {
  // Without the flag, each press would start another spawning rhythm.
  if (!gameStarted && pointer().down) {
    gameStarted = true;
    StartGame();
    find("hand").hide();
  }
  leave_on_back_key(kMainMenu);
}

void GameMain::StartGame() {
  BirdControl& pony = bird.get<BirdControl>();
  // From its next frame, BirdControl stops bobbing and takes presses itself.
  pony.inGame = true;
  pony.JumpUp();
  bird.clips().play("PonyJump");
  readyPic.fade_to(0, 0.2f);
  tipPic.fade_to(0, 0.2f);
  pipeSpawner.get<PipeSpawner>().StartSpawning();
}

// The numbers must match those that the scene's end panel gives to replay, home and store.
void FlyDeath::Btns(int Select) {
  if (Select == 1) reload_scene();
  if (Select == 2) go_home();
  if (Select == 3) {
    log("Any other platform");
    open_store_page();
  }
}

}  // namespace gloop
