/*
 * Builds one button for each slime and copies the chosen slime's settings into the jelly, its
 * renderer and the raycaster. A button passes its index to SetSlime, which also moves the
 * highlight. Slime 0 is chosen at the start, so the slime list must be filled by then and must not
 * be empty.
 */
#include "play/anti_stress/slime_manager.h"

#include "engine/widgets/widgets.h"
#include "kit/stage.h"
#include "play/anti_stress/jellyfier.h"
#include "play/anti_stress/raycaster.h"

namespace gloop {
void SlimeManager::on_start() {
  for (int k = 0; k < std::ssize(slimes); ++k) {
    const Object button = slimeButtonPrefab.copy();
    button.attach_to(slimeContentParent);
    if (slimes[k].icon) button.get<SlimeButton>().Configure(slimes[k].icon);
    // The index is captured by value, since k changes with the next turn of the loop.
    button.get<Button>().clicked.add(this, [this, k] { SetSlime(k); });
  }
  slimeContentParent.parent().get<ScrollView>().lay_out_column(kCell);
  SetSlime(0);
}

void SlimeManager::SetSlime(int slimeIndex) {
  const Slime& row = slimes.at(slimeIndex);
  Jellyfier& jelly = slime.get<Jellyfier>();
  jelly.bounceSpeed = row.bounceSpeed;
  jelly.stiffness = row.stiffness;
  slimeRenderer.get<MeshRenderer>().material = row.material;

  Raycaster& fingers = raycaster.get<Raycaster>();
  fingers.pressure = row.pressure;
  fingers.targetElevation = row.targetElevation;
  fingers.followFactor = row.follow;
  fingers.maxFollow = row.maxFollow;
  fingers.aoe = row.aoe;
  fingers.sum = row.sum;
  fingers.loop_source().clip = row.loop;
  fingers.release_source().clip = row.release;

  // Counts the buttons in the order on_start attached them, so the content may hold nothing but
  // these buttons, in the order of the slimes.
  for (int k = 0; const Object& button : slimeContentParent.children()) {
    button.sprite().set(kKit(k++ == slimeIndex ? "tile_chosen" : "tile"));
  }
}

}  // namespace gloop
