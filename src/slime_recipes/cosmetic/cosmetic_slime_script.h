#pragma once

#include "engine/engine.h"

namespace gloop {

// Four lipsticks, four nail polishes and four powder kits go into the slime, in any order, and then
// it is kneaded. Lists of four are by slot: 0 purple, 1 red, 2 yellow, 3 blue.
class CosmeticSlimeScript : public Component {
 public:
  static constexpr int kSlices = 5;  // of a lipstick

  CosmeticSlimeScript();

  std::vector<Object> AllPanels;      // three trays of items
  std::vector<Object> SelectionBtns;  // the buttons that open them
  std::vector<Object> LipsParts;      // the whole lipsticks; the first children are cut off
  std::vector<Object> LipsObjs;       // the parents of their slices
  std::vector<Vec2> PstKnife;         // by slice: where a knife waits, in its parent's units,
  std::vector<float> XPst;            // and the x at which its stroke ends
  std::vector<Object> Layers;         // colour in the slime, from lipstick and polish
  std::vector<Object> KitLayers;      // powder on the slime
  std::vector<Object> kits;
  std::vector<Object> KnifeSound;
  std::vector<Object> Hands;  // the hints on the knives
  Object HandSlime;           // the kneading hand
  Object popUp;               // shows what is to be done

  int A = 0, B = 0, C = 0, D = 0;  // scratches on the four kits
  // What is done.
  bool AA = false, BB = false, CC = false, DD = false;  // the lipsticks
  bool EE = false, FF = false, GG = false, HH = false;  // the kits
  bool JJ = false, II = false, KK = false, LL = false;  // the nail polishes

  void on_start() override;
  void on_frame() override;

  void Btns(int Select);  // opens tray 1, 2 or 3
  Sequence Knife1() { return cut(0, AA); }
  Sequence Knife2() { return cut(1, BB); }
  Sequence Knife3() { return cut(2, CC); }
  Sequence Knife4() { return cut(3, DD); }
  void Next();

 private:
  Sequence cut(int slot, bool& done);
  void begin_kneading();
};

inline CosmeticSlimeScript& cosmetic_scene() { return find_component<CosmeticSlimeScript>(); }

}  // namespace gloop
