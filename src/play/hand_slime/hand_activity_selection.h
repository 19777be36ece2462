#pragma once

#include "engine/engine.h"

namespace gloop {

// What to do with the chosen hand slime.
class HandActivitySelection : public Component {
 public:
  enum Activity { kStretch = 1, kPour = 2 };

  HandActivitySelection();

  // These two differ only in how they find the chooser: as the scene before, or by its index.
  void Level(int activity);
  void Level1(int activity);
  void Ho();
  void SimulationScene();
  void on_frame() override;
};

}  // namespace gloop
