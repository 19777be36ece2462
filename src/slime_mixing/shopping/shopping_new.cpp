/*
 * Opens up the goods that the chosen recipe calls for, counts what lands in the cart and leads on
 * to the next scene. The flags of the game manager decide both the goods, on start, and the scene,
 * in Next. Itemss must be filled before on_start runs. The cart keeps its own count and reaches
 * the shop only through the button that it slides in.
 */
#include "slime_mixing/shopping/shopping_new.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Places in Itemss.
constexpr int kGlitter = 4;
// These places follow the order of the goods in stock_shelves, so a row moved there must be moved
// here too.
constexpr int kPumpkin = 5;
constexpr int kSequins = 8;
constexpr int kLipstick = 9;
constexpr int kChocolate = 10;
constexpr int kShell = 11;
constexpr int kFootball = 12;
constexpr int kUnicorn = 13;

constexpr int kGlitterJarsScene = 46;
constexpr int kCleaningEntry = 3;
constexpr int kFootballEntry = 22;

constexpr int kGoodsNeeded = 4;

}  // namespace

void ShoppingNew::on_start() {
  if (game().GliCheck) {
    offer(kGlitter);
    offer(kSequins);
  }
  if (game().MermaidSlime) offer(kShell);
  if (game().ChoclateSlime) offer(kChocolate);
  if (game().CosmeticSLime) offer(kLipstick);
  if (game().FootballSlime) offer(kFootball);
  if (game().HorseBool) offer(kUnicorn);
  if (game().CheckHalo) offer(kPumpkin);
}

void ShoppingNew::on_frame() { leave_on_back_key(); }

void ShoppingNew::offer(int good) const {
  // Goods after the staples are stocked with these parts switched off, and ShelfLights passes over
  // a good whose collider is off.
  const Object item = Itemss.at(good);
  item.collider().enable();
  item.get<Shine>().enable();
  if (good != kGlitter) item.clips().enable();
}

// Should several flags be set, the last request wins.
void ShoppingNew::Next() {
  const GameManager& chosen = game();
  if (chosen.GliCheck) load_scene(kGlitterJarsScene);
  if (chosen.CheckUnicorn) load_through_loading_screen(kCleaningEntry);
  if (chosen.MermaidSlime || chosen.ChoclateSlime || chosen.CosmeticSLime) load_scene(kBaseMixing);
  if (chosen.FootballSlime) load_through_loading_screen(kFootballEntry);
  if (chosen.HorseBool || chosen.CheckHalo) load_scene(kBaseMixing);
}

void CartCollision::on_trigger_enter(Object good) {
  if (good.tag() != "Shop1") return;
  accept(good);
  good.remove<ClipPlayer>();
  good.remove<Shine>();
  hop_to(good, {random_float(-3.46f, -2.23f), -1.24f});

  // The third good leaves A at 3 and returns; the fourth makes it 4, brings the button in and
  // starts the count again.
  if (++A < kGoodsNeeded) return;
  A = 0;
  slide_in("next", 4.07f, Ease::Linear);
  find("hand").hide();
}

}  // namespace gloop
