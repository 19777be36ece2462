#include "routes/support/recipes.h"

namespace gloop {
namespace {

TRIAL(Halloween, "HallowenSlime") {
  stir_recipe_in(child);
  child.wait_for_scene("HalloweenToppings");
  add_toppings(child);
  stamp_eyes(child);
  child.wait_for_scene("ActivitySelection");
}
TRIAL(Mermaid, "MermaidSlime") {
  stir_recipe_in(child);
  child.wait_for_scene("MermaidToppings");
  add_toppings(child);
  child.wait_for_scene("ActivitySelection");
}
TRIAL(Chocolate, "ChoclateSline") {
  stir_recipe_in(child);
  child.wait_for_scene("ActivitySelection");
}

}  // namespace
}  // namespace gloop
