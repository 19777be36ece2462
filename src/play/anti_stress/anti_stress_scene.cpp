/*
 * Handles the scene's named events: leaving for the menu or the hub, opening the store page and
 * playing an animal's sound.
 */
#include "play/anti_stress/anti_stress_scene.h"

#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {

AntiStressScene::AntiStressScene() {
  handle("home", &AntiStressScene::home);
  handle("Rate", &AntiStressScene::Rate);
  handle("Next", &AntiStressScene::Next);
  handle("SoundBtns", &AntiStressScene::SoundBtns);
}

void AntiStressScene::on_start() {
  // Muted rather than stopped, so the music keeps running silently.
  if (music().playing()) music().volume = 0;
}

void AntiStressScene::on_frame() { leave_on_back_key(); }

void AntiStressScene::home() {
  find(kClick).audio().play();
  load_scene(kMainMenu);
}

void AntiStressScene::Rate() {
  find(kClick).audio().play();
  open_store_page();
}

void AntiStressScene::Next() { load_scene(kSelectionHub); }

void AntiStressScene::SoundBtns(int Select) {
  AudioSource& AniSo = object().audio();
  AniSo.stop();
  // Select indexes both AnimalSounds and the children of MainObj, so the two must keep the same
  // order.
  AniSo.clip = AnimalSounds.at(Select);
  AniSo.play();
  for (const Object& animal : MainObj.children()) animal.fade_to(1, 1);
  MainObj.child(Select).fade_to(0.5f, 1);
}

}  // namespace gloop
