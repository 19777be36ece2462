/*
 * Answers the buttons of the decoration scene. Next() swaps the assembled pieces for the living
 * unicorn, and the other handlers leave for another scene or the store. The names given to
 * handle() are the ones the buttons send, so the two must match.
 */
#include "slime_recipes/unicorn/horse_complete.h"

#include "shared/list_sweep.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kPlayroom = 1;
constexpr int kPonyGameEntry = 16;  // of the loading screen's table

}  // namespace

horsecomplete::horsecomplete() {
  handle("Next", &horsecomplete::Next);
  handle("Btnss", &horsecomplete::Btnss);
  handle("UnicornFlyBtn", &horsecomplete::UnicornFlyBtn);
}

void horsecomplete::on_start() {
  game().GhoraNumber = 0;
  sweep_list(*this, "P");
}

Sequence horsecomplete::Next() {
  find("HorseSound").audio().play();
  zembra::good_job();
  zembra::particles_1();
  co_await seconds(0.3f);

  // No wait may come between this and activate(), or the meadow would stand empty for a while.
  for (const char* name : {"next", "Canvas", "basket-front", "reff"}) find(name).destroy();
  horseANIII.activate();
  find("Snow").particles().play();
  find("Parent").destroy();
  slide_in("next1", 4.08f, Ease::Linear).delay(2);
}

// Any other number does nothing.
void horsecomplete::Btnss(int Select) {
  if (Select == 1) load_scene(kPlayroom);
  if (Select == 2) load_scene(kSelectionHub);
  if (Select == 3) open_store_page();
}

void horsecomplete::UnicornFlyBtn() { load_through_loading_screen(kPonyGameEntry); }

}  // namespace gloop
