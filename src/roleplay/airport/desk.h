#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kAirport{"roleplay/airport"};
// By country number minus 1.
inline constexpr std::array kCountries{"italy", "japan", "peru", "chile", "ghana", "india"};

// What the airport's desks share: a passenger who walks in, and the signs of the end.
class Desk : public Component {
 public:
  Desk() { handle("NextClick", &Desk::NextClick); }

  std::vector<Object> Charcters;  // by character index
  int PrevSelectedChar = 0;       // this desk's passenger
  Object Indicator, NextBt;

  void NextClick(int scene) { load_scene(scene); }
  // Adds the rosette, of `rosette_size`, and a next button that leads to `scene`.
  void add_end_signs(Vec2 rosette, int scene, Vec2 next = {4.05f, -1.6f}, float rosette_size = 1);

 protected:
  Object passenger() const { return Charcters.at(PrevSelectedChar); }
  void admit(int character);
  void walk_in(Vec2 spot, float scale);
  // The desk's first step, when the passenger has stopped.
  virtual void arrived() {}
  void finish() const;

 private:
  void AnimatorStop();
};

// A counter with a clerk behind it.
void add_counter(Vec2 top, std::string_view colour, std::string_view clerk);

}  // namespace gloop
