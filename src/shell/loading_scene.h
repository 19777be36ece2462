#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// Fills a bar for four seconds, then loads the entry of the scene table that SceneNumber() names.
class LoadingScene : public Component {
 public:
  // Lasts for the run; set it before loading "LoadingScene".
  static int& SceneNumber();

  Object LoadingBar;
  std::vector<Color> listOfBgColors;
  Object background;  // carries the camera

  void on_start() override;

 private:
  Sequence AddCalling();
  void Next();
  Sequence goToNextScene();
};

// Fades the two pictures of a loading overlay below its object. Times are seconds.
class FadeScreen : public Component {
 public:
  FadeScreen();

  void FadeOutLoadingScreen(float time) { fade_to(0, time); }
  void FadeInLoadingScreen(float time) { fade_to(1, time); }

 private:
  void fade_to(float alpha, float time);
};

}  // namespace gloop
