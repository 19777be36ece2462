// A night light on the sea bed: a glow slime among jellyfish, a bulb, and four soothing loops.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/glow/camera_bloom.h"
#include "play/glow/glow_button.h"
#include "play/glow/ocean_sound.h"
#include "play/meshes/soft_ball.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr Folder art{"play/glow"};
constexpr Folder ambience{"play/ambience"};

// In the order of OceanSound::kRows.
constexpr std::array kLoops{"ocean", "leaves", "rain", "thunder"};

struct Jellyfish {
  const char* color;
  Vec2 at;
  float size;
  const char* note;
};
constexpr Jellyfish kJellyfish[] = {{"pink", {-2.75f, 1.75f}, 1, "click_2"},
                                    {"yellow", {-3.85f, 0.05f}, 0.85f, "click_4"},
                                    {"purple", {2.35f, 1.95f}, 0.9f, "click_6"}};

// Answers a press with a sound and a swell, whatever else the press does.
Prop with_feedback(const Prop& prop) { return prop.touch_box().with<TouchButton>(); }

void add_bulb() {
  const Object eye = camera().object();
  CameraBloom& bloom = eye.add<CameraBloom>();
  bloom.threshold = 0.32f;
  bloom.intensity = 1.15f;
  bloom.blurSize = 1.6f;
  bloom.blurIterations = 3;
  bloom.disable();

  const Prop bulb = spawn("Bulb").at({-0.2f, 2.3f, -3}).picture(art("bulb_off"), order::kButton);
  // It hangs by its cord from above the view; presses are taken on the lamp, not up the cord.
  bulb.box({1.44f, 1.34f}, {0, -0.05f});
  Glowbtnscript& button = bulb.with<TouchButton>().add<Glowbtnscript>();
  button.Bulbs = {art("bulb_on"), art("bulb_off")};
  button.Cam = eye;

  // Opaque, so that the day's picture under it costs nothing.
  const Prop night = spawn("Black").picture(art("night"), order::kBackdrop + 1).inactive();
  emit_from_start(night.spawn("Plankton"), twinkles({9, 6}, rgb(0xb6fff0)), order::kTable);
  button.Black = night;
  guide(bulb, Gesture::tap(), [night] { return !night.active(); });
}

void add_loop_buttons() {
  for (std::size_t i = 0; i < kLoops.size(); ++i) {
    const OceanSound::Row& row = OceanSound::kRows[i];
    const Vec3 at{4.05f, 2.35f - 1.3f * static_cast<float>(i), -3};
    spawn(row.source).looping_sound(ambience.sound(kLoops[i]));
    spawn(row.marker).at(at).picture(art("marker"), order::kPanel).clip(pulse()).hidden();
    const Prop button = spawn(kLoops[i]).tagged(row.tag).at(at);
    with_feedback(button.picture(ambience(kLoops[i]), order::kButton)).with<OceanSound>();
  }
}

void add_jellyfish(const Jellyfish& kind) {
  const Prop fish = spawn("Jellyfish").at(kind.at).scaled(kind.size);
  fish.picture(art("jellyfish", kind.color), order::kContents)
      .with<Wobble>()
      .clip(Clip(3 * kind.size).looping().swing(Channel::PoseY, -0.12f, 0.12f))
      .sound(sfx(kind.note))
      .emits(sparkle_burst(), order::kEffects);
  Button& button = fish.add<Button>();
  button.silent = true;
  button.pressed.add([fish] {
    fish.audio().play();
    fish.particles().play();
  });
}

}  // namespace

void build_glow_and_ocean() {
  set_stage(art("day")).with<BackToHub>();
  add_bulb();
  add_loop_buttons();
  std::ranges::for_each(kJellyfish, add_jellyfish);
  add_soft_ball(spawn("GlowSlime").at({-0.2f, -0.7f}), {art("skin")}, 1.85f);
}

}  // namespace gloop
