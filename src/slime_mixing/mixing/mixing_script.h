#pragma once

#include "engine/engine.h"
#include "shell/game_manager.h"

namespace gloop {

// Drives the base mixing scene: its opening, the tissue, the salt shaker, and the way on to each
// recipe's own scene.
class MixingScript : public Component {
 public:
  MixingScript();
  static MixingScript& Instance() { return find_component<MixingScript>(); }

  Object b_bg;                  // covers the scene at first, and fades
  std::vector<Sprite> BgArray;  // backdrops, by GameManager::Background
  Object Toiletthings;          // stands in for the backdrop on the toilet route
  std::vector<Object> Items;    // what ItemsMove() brings in,
  std::vector<Vec2> PSTS;       // and where to

  // Spreads the tissue; the pan and the ingredients jump onto it.
  void TissueBtn();
  // The same entrance without the tissue.
  Sequence ItemsMove();
  // Shakes the salt, and hands over to the shaving foam.
  void Namak() { run(Saltie()); }
  void NextNew();
  // The loading screen's entry of the recipe's own scene, to which NextNew() leads.
  static int recipe_entry(const GameManager& game);
  static constexpr int kUnicornEntry = 11;

  void on_start() override;
  void on_frame() override;

 private:
  void donesound();
  Sequence SOUNDSTOP();
  Sequence Saltie();

  bool ch = true;  // b_bg is still fading
};

// Where the pan and the ingredients stand, in the order of their entrance.
struct TablePlace {
  const char* name;
  Vec2 at;
};
inline constexpr TablePlace kTablePlaces[] = {
    {"frypan", {-2.07f, 0}},        {"salt", {0.95f, 1.15f}},     {"water", {1.03f, -1.5f}},
    {"BakingSoda", {2.55f, 1.35f}}, {"Shaving", {3.33f, -1.41f}}, {"paste", {4.21f, 1.02f}},
};

}  // namespace gloop
