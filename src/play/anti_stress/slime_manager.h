#pragma once

#include "engine/engine.h"
#include "engine/mesh/mesh_renderer.h"

namespace gloop {

// How one slime looks, moves and sounds.
struct Slime {
  Sprite icon;
  Surface material;
  float bounceSpeed = 0;
  float stiffness = 0;
  // How it takes a finger: see JellyPress.
  float pressure = 0;
  float targetElevation = 0;
  float follow = 0;
  float maxFollow = 0;
  float aoe = 1;
  float sum = 1;
  Sound loop;
  Sound release;
};

// One button of the list of slimes.
class SlimeButton : public Component {
 public:
  Object slimeImage;

  void Configure(Sprite slimeSprite) const { slimeImage.sprite().set(slimeSprite); }
};

// Fills the list of slimes, and turns the jelly into the one that is chosen.
class SlimeManager : public Component {
 public:
  // The list lays its buttons out in cells of this size, and shows this many whole at a time.
  static constexpr Vec2 kCell{1.1f, 1.12f};
  static constexpr int kCellsShown = 4;

  Object slime;
  Object slimeRenderer;
  Object raycaster;
  std::vector<Slime> slimes;
  Object slimeContentParent;  // the content of a scroll view
  Object slimeButtonPrefab;

  // The jelly keeps its motion.
  void SetSlime(int slimeIndex);

  void on_start() override;
};

}  // namespace gloop
