// Mixing2: the base slime that most recipes begin with, made in a pan, a cup and a bowl.

#include "kit/kit.h"
#include "slime_mixing/mixing/frying_pan.h"
#include "slime_mixing/mixing/stages.h"

namespace gloop {

void build_mixing() {
  set_stage(kBackdrops("kitchen"));
  spawn("Cloth")
      .at({-1.65f, -1.25f})
      .scaled(1.26f, 1)
      .picture(kProps("cloth", "pink"), order::kTable)
      .hidden();

  auto& script = add_controller<MixingScript>();
  for (const char* place :
       {"kitchen", "halloween", "sea", "chocolate", "unicorn", "popit", "kitchen", "lab"}) {
    script.BgArray.push_back(kBackdrops(place));
  }
  script.Toiletthings =
      spawn("Toiletthings").picture(kBackdrops("bathroom"), order::kBackdrop).inactive();
  script.b_bg = spawn("b_bg").picture(kMixingArt("curtain"), order::kEffects);

  auto& mixing = script.object().add<SlimeMixing>();
  mixing.BGSS = kBackdrops("popit_party");

  build_pan_stage(script, mixing);
  build_cup_stage(mixing, build_bowl_stage(script));
}

}  // namespace gloop
