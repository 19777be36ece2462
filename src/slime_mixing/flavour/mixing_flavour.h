#pragma once

#include "engine/engine.h"

namespace gloop {

// The choice of a flavour for a slime that no recipe claims. The squishy toy's is fixed.
class MixingFlavour : public Component {
 public:
  MixingFlavour();

  std::vector<Object> FlavourAll;  // the bottles to choose from, by GameManager::ColorVal
  std::vector<Sprite> Coler;       // each one's bottle for pouring,
  std::vector<Sprite> Drops;       // and its syrup in the pan
  Object Flav;                     // the bottle that is poured
  Object Color1;                   // the syrup
  Object Cnavas;                   // what shows only while the choice is open
  Object Frypan;
  Object Text1;  // the title
  Object Bg;     // dimmed until the pan comes
  Object WooshSound;

  // `select` counts from 1.
  void Colors(int select);
  void Next();

  void on_start() override;
  void on_frame() override;

 private:
  Sequence AllObj();
  Sequence ColorJump();    // the bottles drop in
  Sequence BottleBahir();  // and leave again
  void fill_bottle(int flavour) const;
  void bring_in_pan(float pan_delay, float bottle_delay) const;
  void allow_choice(bool allowed) const;
};

}  // namespace gloop
