/*
 * Chooses the backdrop for the recipe and changes over from the pan to the borax cup. It also
 * keeps the flag by which the bowl's stir begins only once until StopSlime1st() resets it.
 */
#include "slime_mixing/mixing/slime_mixing.h"

#include <utility>

#include "shared/drag_borax.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/touch_button.h"
#include "slime_mixing/mixing/mixing_script.h"

namespace gloop {
namespace {

void show_recipe_backdrop() {
  const std::vector<Sprite>& backdrops = MixingScript::Instance().BgArray;
  const int chosen = game().Background;
  // An index outside the list, such as -1 or the list's own size, leaves the present backdrop in
  // place.
  if (chosen >= 0 && chosen < std::ssize(backdrops)) find("bg").sprite().set(backdrops[chosen]);
}

}  // namespace

void SlimeMixing::on_start() { show_recipe_backdrop(); }

void SlimeMixing::Next() {
  // Looked up before BoraxStage is activated, since that stage brings a second object named
  // "next".
  const Object next = find("next");
  next.get<TouchButton>().disable();
  for (const Object& leaving : BeforeBorax) leaving.deactivate();

  BoraxStage.activate();
  for (std::size_t i = 0; i < Items.size(); ++i) hop_to(Items[i], PSTS.at(i)).delay(0.5f);

  if (game().PopSlime) {
    find("bg").sprite().set(BGSS);
  } else {
    show_recipe_backdrop();
  }
  find("Cloth").show();
  next.destroy_after(0.3f);
}

bool begin_glue_bowl_stir() { return !std::exchange(find_component<SlimeMixing>().CheckAni, true); }

}  // namespace gloop
