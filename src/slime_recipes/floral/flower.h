#pragma once

// The flower is cut into the pieces "0" to "5", and those are plucked into "bowl2".

#include "engine/engine.h"

namespace gloop {

inline constexpr int kFlowerPieces = 6;

// On the flower: takes the knife, and makes the five cuts by itself.
class KnifeCollide : public Component {
 public:
  std::vector<int> Orders;  // the knife's sorting order in each cut, and after the last
  std::vector<Vec2> PSTS;   // where each cut begins
  std::vector<Vec2> PSTS1;  // where each piece comes to rest
  int B = 0;                // cuts made

  void on_trigger_enter(Object other) override;

 private:
  Sequence cut(Object knife);
  void lay_out(int piece) const;
};

// On the piece whose turn it is: three taps pluck it, and then the next piece gets one of these.
class FloralDown : public Touchable {
 public:
  int A = 0;    // taps on this piece
  int New = 0;  // which of the scene's Parts the next petal bit is

  void on_start() override;
  void on_pointer_down() override;

 private:
  void find_objects();
  Sequence throw_bit();
  void bring_grinder();

  Object Machine, Bowl, Hand2;
};

}  // namespace gloop
