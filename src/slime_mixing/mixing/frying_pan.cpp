/*
 * Builds the pan, its mixes and its spoons with the same places and sizes for each scene that
 * calls it; a spoon carries Dragmix2, which picks its behaviour by the name given here.
 */
#include "slime_mixing/mixing/frying_pan.h"

#include "kit/kit.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {

Prop frying_pan() {
  return spawn("frypan").at({-8, 0}).picture(kMixingArt("pan"), order::kVesselBack);
}

Prop add_pan_mix(const Prop& pan, std::string name, Sprite picture, std::string end_event) {
  const Prop mix = add_mix(pan, std::move(name), picture, stir_clip(std::move(end_event)),
                           kPanMiddle, kPanSquash);
  progress_bar_of(mix, kBarPlace);
  return mix.scaled(0);
}

Prop pan_spoon(std::string name, float y, Vec2 centre) {
  const Prop spoon = tool<Dragmix2>(std::move(name), kMixingArt("spoon"), {kOffStage.x, y});
  return guide(spoon, Gesture::stir(centre));
}

}  // namespace gloop
