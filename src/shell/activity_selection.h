#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The activity hub: offers the ways to play that suit the slime just made.
class ActivitySelection : public Component {
 public:
  ActivitySelection();

  Object MiniGameCandy;                    // shown after the Halloween recipe
  Object Watermelon;                       // shown after the watermelon recipe,
  std::array<Object, 2> RemainActivities;  // which hides these
  std::array<Object, 2> MagnetBubble;      // the magnetic recipe shows 0 and hides 1
  std::array<Object, 2> OneActivity;       // hidden after the toilet slime
  Object Items;
  std::array<Vec2, 2> Psts;  // a position and a scale for `Items`

  // The numbers of the buttons. Level1 is for the watermelon slime, and knows the first three.
  enum Play { kStretch = 1, kDots, kPrints, kMagnet, kBubble, kWatermelonStretch = kPrints };

  void Level(int button);
  void Level1(int button);
  Sequence MiniGame();
  void SimulationScene() { load_scene("SuperSlimeNew"); }

  void on_start() override;
  void on_frame() override;

 private:
  void suit_recipe() const;
  void place_items() const;
};

}  // namespace gloop
