#pragma once

#include "engine/engine.h"

namespace gloop {

// Silences the music, leads out of the set, and plays the board of animal sounds.
class AntiStressScene : public Component {
 public:
  static constexpr char kClick[] = "click-bright_M17XtuE_";

  AntiStressScene();

  std::vector<Sound> AnimalSounds;
  Object MainObj;  // its children are the animals' buttons

  void home();  // to the main menu
  void Rate();
  void Next();  // to the selection hub
  void SoundBtns(int Select);

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
