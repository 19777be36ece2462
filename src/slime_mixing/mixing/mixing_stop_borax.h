#pragma once

#include "engine/engine.h"

namespace gloop {

// The ends of the cup's stir, the bowl's stir and the kneading. It sits beside the clip player
// whose events call them.
class MixingStopBorax : public Component {
 public:
  explicit MixingStopBorax(Object bar);

  Object Bar;  // the progress bar of the stir that ends

  void StopBorax();
  void StopSlime1st();
  void StopSlime2nd();
};

}  // namespace gloop
