#pragma once

#include <array>

#include "edible/edible_step.h"

namespace gloop {

// The last scene of the edible chains. Its menus choose what a tap on the slime (see EatScript5)
// puts there, until "next" turns the taps into bites.
class ToppingNuetella : public EdibleStep {
 public:
  std::vector<Sprite> CandiesSp, FruitsSp, EmojiSp;
  std::array<std::vector<Sprite>, 8> Sp;  // the sprinkle sets: a picture for each template
  Object MainSLime;                       // takes the taps
  Object MainSlime;                       // the parent of the sprinkles
  Object Smiley;                          // the slime's face
  Object MainPanel;                       // the menu of categories
  std::vector<Object> AllPanels;          // the categories
  Object EatAgainBtn;
  std::vector<Object> AllBiscuits;
  std::vector<Sprite> AllBisuitSp;  // a biscuit in each colour

  ToppingNuetella();

  void PanelEnable(int Select);
  void CandyMethod(int Select) { choose_topping(CandiesSp.at(Select), "click-1"); }
  void FruitsMethod(int Select) { choose_topping(FruitsSp.at(Select), "click-3"); }
  void EmojiMethod(int Select);
  void SprinklesMethod(int Select);
  void ClickIcon();  // back to the menu
  void Next() override;
  void EatAgain();
  void Next11() { load_scene(kSelectionHub); }

  void on_start() override;

 private:
  void close_panels() const;
  void choose_topping(Sprite topping, std::string_view click) const;
  void invite_taps(bool sprinkles, std::string_view click) const;
  Sequence settle_sprinkles();
};

}  // namespace gloop
