// On the beach, a slice of melon pulls the slime up out of a huge half watermelon.

#include "kit/kit.h"
#include "kit/slime_pull.h"
#include "shared/steps.h"
#include "slime_recipes/watermelon_stretch/water_melon_stretch.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/watermelon_stretch"};

// So wide that the slice, pulled as high as it goes, still shows whole after the zoom, with room
// above it.
constexpr float kCameraSize = 7.6f;
constexpr float kStrandFoot = -1.9f;

}  // namespace

void build_watermelon_stretch() {
  camera().size = kCameraSize;
  set_stage(art("beach")).scaled(kCameraSize / kView.top);
  WaterMelonStretch& play = add_controller<WaterMelonStretch>();
  play.Camera1 = camera().object();

  const Prop melon = spawn("Melon");
  melon.spawn("Rind").at({0, -1.5f}).picture(art("melon", "watermelon"), order::kPuddle);
  melon.spawn("MShadow").at({0, -1.3f}).scaled(1.8f).picture(kProps("shadow"), order::kStrand + 1);
  const Prop strand =
      add_strand(melon, "SlimeLong", kPull("wide_strand", "watermelon"), {0, kStrandFoot})
          .scaled(DragBounds2::kStrandWidth, -kStrandFoot / Strand::kLength);

  const Prop mould = spawn("Mold").picture(art("slice"), order::kItem).box({2.8f, 2.8f});
  mould.clip(pulse());
  make_puller(mould, strand).ActionUpEvent.subscribe([] { slide_in("next", 3.9f); });
  next_button("next", play.object(), "Next").under(overlay());
}

}  // namespace gloop
