#pragma once

#include "engine/engine.h"

namespace gloop {

// The child chooses a powder kit, a lipstick or a nail polish, and then its colour. The bowl
// (BowlMakeup) does the rest.
class Makeupslime : public Component {
 public:
  Makeupslime();

  Object BtnsObj;  // the parent of the three category buttons
  // By category: kit, lipstick, nail polish.
  std::vector<Object> AllPanel;  // the colours to choose from
  std::vector<Object> Objsss;    // the item
  // By colour.
  std::vector<Sprite> Kitssss;      // the kit's powder
  std::vector<Sprite> Lipss;        // the lipstick's tube
  std::vector<Sprite> LipssDown;    // its stick
  std::vector<Sprite> Nialsss;      // the bottle of polish
  std::vector<Sprite> Kitsurface;   // powder on the slime
  std::vector<Sprite> Nialsurface;  // polish on the slime
  Object LipstickSurface;           // a piece of lipstick on the slime; its child 0 is another

  void on_start() override;
  void on_frame() override;

  void Btn(int Select);  // the category, 1 to 3
  void KitBtns(int Select);
  void LipBtns(int Select);
  void NailBtns(int Select);
  void Next();

 private:
  // Notes the colour and brings the category's item in, which it returns.
  Object choose(int category, int colour) const;
};

}  // namespace gloop
