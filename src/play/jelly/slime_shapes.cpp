/*
 * Stores the chosen shape in the shared game state, and loads another scene a second later.
 */
#include "play/jelly/slime_shapes.h"

#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr int kPlayroom = 1;
constexpr int kJellyPlay = 16;

}  // namespace

void SlimeShapes::on_start() { ZembraAds::ShowBanner(ZembraAds::TopSmart); }

void SlimeShapes::on_frame() { leave_on_back_key(kPlayroom); }

Sequence SlimeShapes::Btn(int select) {
  // Buttons count from 1 and jelly_shapes from 0, so button 3 stores 2, the heart.
  game().JelloSpriteInt = select - 1;
  zembra::click();
  co_await seconds(1);
  load_scene(kJellyPlay);
}

}  // namespace gloop
