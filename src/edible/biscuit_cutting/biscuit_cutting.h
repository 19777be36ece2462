#pragma once

// Taking sandwich biscuits apart. Each goes from the bowl to the plate, has its top twisted off
// and its cream scraped away; top and bottom go into the parts bowl. The lists hold one entry for
// each biscuit, in the order of their turns.

#include "edible/edible_step.h"

namespace gloop {

inline constexpr Vec2 kKnifeReady{3.32f, -0.53f};
inline constexpr float kPartsBowlX = 2.55f;

class OreoCut : public PackStep {
 public:
  Object Orea;                        // the pack; its child 0 is the stream
  Object MainBowl1;                   // the parts bowl
  std::vector<Object> OreaIn;         // the biscuits as they show in the bowl
  std::vector<Object> OreoBowl;       // and as they are dragged from it
  std::vector<Object> OreoSurface;    // as they lie on the plate
  std::vector<Object> OreoUperLayer;  // their tops there
  int OreoNumber = 0;                 // whose turn it is

  OreoCut();

  Sequence Kainchi();
  Sequence OreoBtn();
  void on_start() override;
};

// On the bowl: takes the pack.
class OreoCollision : public Component {
 public:
  Object Kainchi;  // the scissors

  void on_trigger_enter(Object item) override;
};

// On the plate: takes a whole biscuit.
class OreoPlace : public Component {
 public:
  Object Oreo;                   // the marker on the plate
  std::vector<Object> AllOreos;  // the whole biscuits

  void on_trigger_enter(Object item) override;
};

// On the parts bowl: takes tops (tagged "U0") and bottoms ("U2").
class OreoUoerCol : public Component {
 public:
  std::vector<Object> Uperlayers;        // the tops as they show in it
  std::vector<Object> DownLayerslayers;  // likewise the bottoms
  std::vector<Object> CenterLayers;      // the creams on the plate
  Object Knife;
  Object MainBowl;  // it has one child beside the biscuits that are left

  void on_trigger_enter(Object part) override;

 private:
  Sequence take_top(Object top);
  Sequence take_bottom(Object bottom);
};

// On the knife's blade: scrapes the cream (tagged "U1") away.
class CenterLayerCol : public Component {
 public:
  std::vector<Object> Middlelayer;  // the creams
  std::vector<Object> DownOreo;     // the bottoms under them

  void on_trigger_enter(Object cream) override;
};

}  // namespace gloop
