/*
 * Leaves copies of a named object under the pointer. aim() has to succeed before drop() is called,
 * since it sets the `offset` where the copy lands.
 */
#include "shared/raycast_check.h"

namespace gloop {

bool TouchPointSpawner::aim() {
  if (!object_under(pointer().position)) return false;
  offset = pointer_in_world();
  return true;
}

Object TouchPointSpawner::drop(std::string_view original, const Object& parent) const {
  // Thrown before anything is copied, so a failure leaves no stray copy behind.
  if (!parent) throw StepFailure("a copy of " + std::string(original) + " has no parent to go to");
  const Object copy = find(original).copy_at(offset.xy());
  copy.set_rotation({});
  copy.set_parent(parent);
  return copy;
}

void RaycastCheck::on_frame() {
  if (pointer().held && aim()) drop("DPM", find("ToppingParent"));
}

void RaycastCheckCC::on_frame() {
  if (pointer().held && aim()) drop("DPM", RayCastObject);
}

void RaycastCheck1::on_frame() {
  if (!pointer().down || !aim()) return;
  log("1");
  const Object strand = drop("SlimeLong1", find("ToppingParent"));
  strand.scale_to({1, 1}, 1);
  strand.turn_to(offset.z, 1);
  // Ends together with the growth and the turn, which also take a second.
  strand.destroy_after(1);
}

}  // namespace gloop
