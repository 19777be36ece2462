/*
 * Each slot lights up for the item of its own name and destroys it, and the sixth match, counted
 * in ItemPlace::A, brings in the button.
 */
#include "edible/collection/item_place.h"

#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {

void CollectionCollision::on_trigger_enter(Object item) {
  if (item.name() != object().name()) return;
  object().sprite().color = kWhite;
  zembra::click();
  zembra::hit(item);
  if (++find_component<ItemPlace>().A == ItemPlace::kItems) {
    slide_in("next", -3.9f, Ease::OutBack);
    zembra::particles_1();
    zembra::amazing();
    find("Hand").hide();
  }
  item.destroy();
}

}  // namespace gloop
