/*
 * Counts the topping picks and keeps the latest in the game manager for the stamps to read; the
 * third brings "next", and both ways out set their flags before loading the activity hub.
 */
#include "slime_recipes/toppings/topping_hallowen.h"

#include "engine/widgets/scroll_view.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

Toppinghallowen::Toppinghallowen() {
  handle("Topping", &Toppinghallowen::Topping);
  handle("Next", &Toppinghallowen::Next);
  handle("NextMermaid", &Toppinghallowen::NextMermaid);
}

void Toppinghallowen::on_start() {
  game().checkhand = true;
  game().CheckHaloDots = true;
  run(open());
}

Sequence Toppinghallowen::open() {
  hop_to(find("bowl"), {-1.81f, 0}, 2, 0.6f);
  co_await seconds(0.5f);

  pANEL.activate();
  co_await auto_scroll(find("P"), {1, 1}, {0, 0}, 2);
}

void Toppinghallowen::on_frame() { leave_on_back_key(); }

void Toppinghallowen::Topping(int Select) {
  ++A;
  find("Sign").clips().enable();
  game().Topval = Select;
  // Off until now, so that no tap stamps before a pick has set Topval.
  find("mix-6").collider().enable();
  zembra::click();
  // An equality, so the button slides in once, while later picks still change the topping.
  if (A == 3) slide_in("next", 2.43f, Ease::InOutBack);
}

void Toppinghallowen::Next() {
  game().CheckHalo = true;
  game().CheckGli = false;
  load_scene(kActivityHub);
}

void Toppinghallowen::NextMermaid() {
  game().MermaidSlime = true;
  load_scene(kActivityHub);
}

}  // namespace gloop
