#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The play with the finished pop-it, which is a jelly with the face that was chosen.
class JelloMain : public Component {
 public:
  JelloMain() { handle("Btn", &JelloMain::Btn); }

  std::array<Object, 2> JelloObj;  // the jelly in play, and the template of a fresh one
  std::vector<Sprite> Eyes;        // by GameManager::JelloEye

  // The end buttons; 4 replays, as 3 does.
  void Btn(int Select);
  void replace_jelly();
  void on_start() override;

 private:
  void put_face_on() const;
};

// Whatever enters its trigger, a fresh jelly takes the place of the old one.
class Jellycol : public Component {
 public:
  void on_trigger_enter(Object /*other*/) override { find_component<JelloMain>().replace_jelly(); }
};

// Takes a panel's buttons, and does nothing with them.
class JellyMainObj : public Component {
 public:
  JellyMainObj() { handle("ScenePanel", &JellyMainObj::ScenePanel); }

  std::vector<Object> Scenes;
  Object Players;

  void ScenePanel(int /*Select*/) {}
};

}  // namespace gloop
