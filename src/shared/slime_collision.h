#pragma once

#include "engine/engine.h"

namespace gloop {

// The edible slimes' play scenes, in which the rackets and their slime have ways of their own.
inline bool in_oven_play() { return scene_name() == "4.Playing"; }
inline bool in_sugar_play() { return scene_name() == "3.Playing"; }
inline bool in_candy_play() { return scene_name() == "5.OreoPlaying"; }

// Shows or hides the slime that clings to each magnet. Defined with the magnet play.
void show_slime_on_magnets(bool first, bool second);

// On "slime-on-table": sticks to what is tagged "Magnet1" or "Magnet2", and takes no other contact
// until a RacketDrag switches its collider on again.
class SLimeCollision : public Component {
 public:
  std::vector<Sprite> RacketSps;      // the racket of "4.Playing": in the slime, and after the snap
  std::vector<Sprite> RacketOreoSps;  // the racket in the candy slime, by Eadblecolor

  void on_trigger_enter(Object other) override;

 private:
  void dress_first(const Object& racket) const;
};

// Throws a splash of slime somewhere on the table. It is gone in a second.
class SplashInstans : public Component {
 public:
  Object Splash;                // the template of SplashGenerate()
  Object Splash1;               // the white template of SplashGenerate1(),
  std::vector<Color> Alcolors;  // and its tints, by Eadblecolor

  void SplashGenerate() const;
  void SplashGenerate1() const;
};

}  // namespace gloop
