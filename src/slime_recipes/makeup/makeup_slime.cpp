/*
 * Takes the child through two choices, first the category and then its colour, and sends the
 * matching item on stage. Btn opens the category's panel and activates its item; the colour
 * handlers then go through choose and dress that item in the chosen sprites. The colour is stored
 * in the game manager, where BowlMakeup reads it.
 */
#include "slime_recipes/makeup/makeup_slime.h"

#include "shared/list_sweep.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

// The values index AllPanel and Objsss, so the order must match the order in which those are
// filled; kCategories is the count, 3.
enum Category { kPowderKit, kLipstick, kNailPolish, kCategories };

}  // namespace

Makeupslime::Makeupslime() {
  handle("Btn", &Makeupslime::Btn);
  handle("KitBtns", &Makeupslime::KitBtns);
  handle("LipBtns", &Makeupslime::LipBtns);
  handle("NailBtns", &Makeupslime::NailBtns);
  handle("Next", &Makeupslime::Next);
}

void Makeupslime::on_start() {
  game().Makeupint = 0;
  for (int i = 0; i < kCategories; ++i)
    BtnsObj.child(i).move_local_x(4.1f, 1).ease(Ease::InOutBack);
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
}

void Makeupslime::on_frame() { leave_on_back_key(); }

void Makeupslime::Btn(int Select) {
  // Buttons count from 1 and the lists from 0: Select 2 opens AllPanel[1] and activates Objsss[1].
  // Any other number opens nothing, but the category buttons still go.
  if (Select >= 1 && Select <= kCategories) {
    for (int i = 0; i < kCategories; ++i) AllPanel.at(i).set_active(i == Select - 1);
    Objsss.at(Select - 1).activate();
  }
  BtnsObj.deactivate();
  sweep_list(*this, "PANEL");
  zembra::click();
}

void Makeupslime::KitBtns(int Select) {
  choose(kPowderKit, Select).child(0).sprite().set(Kitssss.at(Select));
}

void Makeupslime::LipBtns(int Select) {
  const Object lipstick = choose(kLipstick, Select);
  lipstick.sprite().set(Lipss.at(Select));
  // The stick is a separate picture on child 0, so the tube and the stick must both be set.
  lipstick.child(0).sprite().set(LipssDown.at(Select));
}

void Makeupslime::NailBtns(int Select) {
  choose(kNailPolish, Select).sprite().set(Nialsss.at(Select));
}

// The same index goes to Makeupint, for the bowl, and to ColorVal. The at() calls throw if a
// category has no panel or item.
Object Makeupslime::choose(int category, int colour) const {
  game().Makeupint = game().ColorVal = colour;
  AllPanel.at(category).deactivate();
  hop_to(Objsss.at(category), {3.3f, 0}, 2);
  zembra::click();
  return Objsss.at(category);
}

void Makeupslime::Next() { load_scene(kActivityHub); }

}  // namespace gloop
