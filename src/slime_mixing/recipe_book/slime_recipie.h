#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// The recipe book. It shows either its list of recipes or one page.
class SlimeRecipie : public Component {
 public:
  SlimeRecipie();

  std::vector<Object> AllItems;  // the eleven pages
  Object MainSelection;          // the list
  Object Back, Homee;            // the ways out of a page, and out of the list
  Object HerarichyImage;         // the paper; the list gives it the first of these two back
  std::vector<Color> Clrs;
  std::vector<Sprite> AllImages;

  void AllBtns(int Selext);
  void backbtn();
  void HOMEEE();
  void on_start() override;
  void on_frame() override;

 private:
  void hide_pages(int count) const;
  void show_list(bool shown) const;
};

}  // namespace gloop
