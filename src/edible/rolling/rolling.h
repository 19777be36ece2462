#pragma once

#include "edible/edible_step.h"
#include "shell/zembra.h"

namespace gloop {

inline constexpr Vec2 kRolledOut{1.698452f, 1.577825f};  // the scale of the finished dough

// Rolling the candy dough out, and stamping three rounds from it.
class ColorOreo : public EdibleStep {
 public:
  bool Ani = false;                // the rolling has begun
  std::vector<Object> AllAni;      // the dough in each colour
  std::vector<Sprite> Cut;         // a round in each colour
  std::vector<Object> CuttingObj;  // the rounds, in the order of stamping
  Object CutterObj;

  ColorOreo();

  // The three taps on the cutter.
  void cutter();
  void Cutter1();
  Sequence Cutter2();
  void EnabCutter() { zembra::but_on(CutterObj); }

  void on_start() override;

 private:
  Object dough() const;
  void stamp(int round) const;
  void move_on(Vec2 place, std::string next_tap);
};

}  // namespace gloop
