#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Runs the four plays with the candy slime. Its lists of pictures are by Eadblecolor.
class OreoPlaying : public EdibleStep {
 public:
  enum Mode { kPull, kTwoHands, kPoke, kRacket };

  OreoPlaying();

  std::vector<Object> Allactivities;  // by Mode
  Object MainPanel;
  std::vector<Sprite> OreoStretch, OreoDown;  // the pulled strand, and the heap under it
  std::vector<Sprite> Left, Right;            // the halves between the two hands
  std::vector<Sprite> Pokedown;               // the slime that is poked or hit
  std::vector<Sprite> Poking;                 // the mark of a poke,
  Object PokingObjs;                          // and its template
  std::vector<Sprite> StretchRacket;          // the strand under the racket
  Sprite RacketSP;                            // the racket when the slime has snapped off it

  void SelectActivity(int Select);
  void PokingMethod();
  void EnabMainPanel();
};

}  // namespace gloop
