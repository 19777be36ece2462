#pragma once

#include "engine/engine.h"

namespace gloop {

inline constexpr int kGummyCount = 5;  // "G0" to "G4"

// On the open melon it takes the spoon, four times over; on the bowl of melon, the candy pack.
class WaterMelonCol : public Component {
 public:
  std::vector<Vec2> PSTS;  // by scoop: where the spoon goes. The child of that number is its hole.
  int A = 0;               // the number of the scoop
  Sprite Pack;             // the candy pack, torn open

  void on_trigger_enter(Object item) override;

 private:
  Sequence scoop(Object spoon);
  Sequence pour_gummies(Object pack);
};

}  // namespace gloop
