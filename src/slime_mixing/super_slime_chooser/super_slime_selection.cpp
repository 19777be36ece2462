/*
 * Opens bowls by score on start, then stores the pressed bowl's number in the shared game state
 * and loads the super-slime scene a second later.
 */
#include "slime_mixing/super_slime_chooser/super_slime_selection.h"

#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr int kSuperSlimeScene = 26;

}  // namespace

SuperSlimeSelection::SuperSlimeSelection() {
  handle("Btn", &SuperSlimeSelection::Btn);
  handle("H", &SuperSlimeSelection::H);
}

void SuperSlimeSelection::on_start() {
  game().SuperSlimeInt = 0;
  const int score = preferences().get("LevelNumber1");
  for (std::size_t lock = 0; lock < kUnlockScores.size(); ++lock) {
    // A score equal to the threshold unlocks: 1400 passes 1000 and 1400, so Items 2 and 3 are
    // enabled and Locks 0 and 1 go, the offset being the two free bowls.
    if (score < kUnlockScores[lock]) continue;
    Items.at(kFreeBowls + lock).get<TouchButton>().enable();
    Locks.at(lock).deactivate();
  }
  ZembraAds::Hide_Banner();
}

void SuperSlimeSelection::on_frame() { leave_on_back_key(); }

void SuperSlimeSelection::Btn(int Select) {
  game().SuperSlimeInt = Select;
  zembra::click();
  zembra::hit(find("Bowl", Select));
  run(SceneLoad());
}

void SuperSlimeSelection::H() { go_home(); }

Sequence SuperSlimeSelection::SceneLoad() {
  co_await seconds(1);
  load_scene(kSuperSlimeScene);
}

}  // namespace gloop
