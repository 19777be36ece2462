#include "routes/support/cosmetic.h"

#include "kit/slime_looks.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

ROUTE(CosmeticSlime) {
  make_cosmetic_slime(child);
  EXPECT_EQ(current_slime_look(game()), "cosmetic");
}

}  // namespace
}  // namespace gloop
