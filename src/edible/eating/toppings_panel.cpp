/*
 * Runs the menus and the two phases of the scene. A choice changes the templates or flags of the
 * EatScript5 on the slime, or the face itself, and the slime's collider decides whether taps
 * arrive at all. Next() ends the decorating by setting checkEat, which nothing here takes back;
 * from then on EatAgain() clears the bites for another helping, until Next11() leaves.
 */
#include "edible/eating/toppings_panel.h"

#include "edible/eating/eat_script5.h"
#include "engine/widgets/widgets.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr float kButtonX = 3.87f;

EatScript5& taps() { return find_component<EatScript5>(); }

}  // namespace

// "Next" needs no entry here: EdibleStep's constructor registers it, and as Next is virtual the
// call reaches the override below.
ToppingNuetella::ToppingNuetella() {
  handle("PanelEnable", &ToppingNuetella::PanelEnable);
  handle("CandyMethod", &ToppingNuetella::CandyMethod);
  handle("FruitsMethod", &ToppingNuetella::FruitsMethod);
  handle("EmojiMethod", &ToppingNuetella::EmojiMethod);
  handle("SprinklesMethod", &ToppingNuetella::SprinklesMethod);
  handle("ClickIcon", &ToppingNuetella::ClickIcon);
  handle("EatAgain", &ToppingNuetella::EatAgain);
  handle("Next11", &ToppingNuetella::Next11);
}

void ToppingNuetella::on_start() {
  if (scene_name() != "6.Oreoeat") return;
  for (const Object& biscuit : AllBiscuits) {
    biscuit.sprite().set(AllBisuitSp.at(game().Eadblecolor));
  }
}

void ToppingNuetella::PanelEnable(int Select) {
  find("click-1").audio().play();
  close_panels();
  AllPanels.at(Select).activate();
  run(auto_scroll(find("P"), {1, 1}, {0, 0}, 2));
}

void ToppingNuetella::EmojiMethod(int Select) {
  find("click-1").audio().play();
  taps().CheckSprinkles = false;
  // The new face is put on at scale 0 and grows after half a second. Unlike the other choices this
  // one leaves the collider off, so the slime takes no taps while the faces are open.
  Smiley.set_scale({});
  Smiley.sprite().set(EmojiSp.at(Select));
  Smiley.scale_to({1, 1}, 0.5f).delay(0.5f);
}

void ToppingNuetella::SprinklesMethod(int Select) {
  invite_taps(true, "click-3");
  // Taps are already invited at this point; a number outside the sets just leaves the sprinkles
  // with their old pictures.
  if (Select < 0 || Select >= std::ssize(Sp)) return;
  const std::vector<Object>& templates = taps().SpPrefab;
  for (std::size_t i = 0; i < templates.size(); ++i) templates[i].sprite().set(Sp[Select].at(i));
}

void ToppingNuetella::ClickIcon() {
  find("Round").hide();
  find("click-2").audio().play();
  close_panels();
  MainPanel.activate();
  MainSLime.collider().disable();
  if (find("next").position().x > 0) slide_in("next", kButtonX, Ease::Linear);
}

void ToppingNuetella::Next() {
  find("Round").hide();
  close_panels();
  zembra::amazing();
  zembra::particles_1();
  MainSLime.collider().enable();
  const Object next = find("next");
  zembra::but_off(next);
  next.destroy_after(0.5f);
  taps().CheckSprinkles = false;
  taps().checkEat = true;
  run(settle_sprinkles());
  find("EatText").scale_to({1, 1}, 0.5f).ease(Ease::Linear);
  slide_in("Next1", kButtonX, Ease::Linear).delay(4);
}

void ToppingNuetella::EatAgain() {
  zembra::but_off(EatAgainBtn);
  // Removing a bite runs Decoration::on_remove, which shows the decorations again that no other
  // bite has taken. The count A needs no reset, as the 26th bite has already set it to 0.
  for (const Object& bite : find("ToppingParent").children()) bite.destroy();
  EatAgainBtn.scale_to({}, 0.5f);
  zembra::particles_2();
}

void ToppingNuetella::close_panels() const {
  for (const Object& panel : AllPanels) panel.deactivate();
  MainPanel.deactivate();
}

void ToppingNuetella::choose_topping(Sprite topping, std::string_view click) const {
  invite_taps(false, click);
  taps().MainPrefab.sprite().set(topping);
}

void ToppingNuetella::invite_taps(bool sprinkles, std::string_view click) const {
  find("Round").show();
  find(click).audio().play();
  taps().CheckSprinkles = sprinkles;
  MainSLime.collider().enable();
}

// By then the last shower has landed.
Sequence ToppingNuetella::settle_sprinkles() {
  co_await seconds(2);
  // Of the slime's children just the sprinkles have a box, so toppings, biscuits and the face are
  // passed over.
  for (const Object& child : MainSlime.children()) {
    if (!child.has<BoxCollider>()) continue;
    child.remove<BoxCollider>();
    child.remove<Body>();
  }
}

}  // namespace gloop
