/*
 * Switches the recipe book between its list and a single page. The constructor ties the buttons'
 * messages to methods; AllBtns turns on the chosen page, backbtn gives the paper its first look
 * back, and both end in show_list. That keeps the list and Homee opposite to Back.
 */
#include "slime_mixing/recipe_book/slime_recipie.h"

#include "engine/widgets/scroll_view.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

SlimeRecipie::SlimeRecipie() {
  handle("AllBtns", &SlimeRecipie::AllBtns);
  handle("backbtn", &SlimeRecipie::backbtn);
  handle("HOMEEE", &SlimeRecipie::HOMEEE);
}

void SlimeRecipie::on_start() { run(auto_scroll(find("MainSelection"), {0, 0}, {1, 1}, 2)); }

void SlimeRecipie::on_frame() { leave_on_back_key(); }

void SlimeRecipie::AllBtns(int Selext) {
  hide_pages(8);
  // Selext counts from 0, and at() throws if there is no such page.
  AllItems.at(Selext).activate();
  show_list(false);
}

void SlimeRecipie::backbtn() {
  hide_pages(11);
  HerarichyImage.sprite().color = Clrs.at(0);
  HerarichyImage.sprite().set(AllImages.at(0));
  show_list(true);
}

void SlimeRecipie::HOMEEE() { load_scene(kSelectionHub); }

void SlimeRecipie::hide_pages(int count) const {
  for (int page = 0; page < count; ++page) AllItems.at(page).deactivate();
}

void SlimeRecipie::show_list(bool shown) const {
  MainSelection.set_active(shown);
  Homee.set_active(shown);
  Back.set_active(!shown);
  zembra::click();
}

}  // namespace gloop
