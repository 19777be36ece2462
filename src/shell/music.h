#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr float kHubMusicVolume = 0.4f;

// The source of the music object "BGS".
AudioSource& music();
// For a play that wants quiet. Does nothing if the music is off.
void pause_music();

// Makes the music object, unless the run has one already.
void spawn_music();

// Keeps its object, the music, from scene to scene.
class BGDont : public Component {
 public:
  void on_create() override { object().keep_across_scenes(); }
};

// The music toggle, on the object that shows its picture.
class Soundcontroller : public Component {
 public:
  Soundcontroller() { handle("Soundmethod", &Soundcontroller::Soundmethod); }

  std::array<Sprite, 2> SoundsSP;  // the pictures for music off and for music on

  void Soundmethod();
  void on_start() override { apply(); }

 private:
  void apply();
};

}  // namespace gloop
