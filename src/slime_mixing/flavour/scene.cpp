// FlavMixing: the child picks one of seven fruit syrups, and stirs it into the plain slime.

#include "kit/kit.h"
#include "shell/game_manager.h"
#include "slime_mixing/flavour/mixing_flavour.h"
#include "slime_mixing/mixing/dragmix2.h"
#include "slime_mixing/mixing/frying_pan.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/flavour"};

// By GameManager::ColorVal.
constexpr struct {
  // Picks the coloured variant of four pictures: closed bottle, open bottle, syrup and slime.
  const char* palette;
  Color syrup;
} kFlavours[] = {
    {"blue", rgb(0x45c2ff)},   {"pink", rgb(0xff6fb7)},   {"green", rgb(0x74dd55)},
    {"yellow", rgb(0xffd23f)}, {"purple", rgb(0xa684ff)}, {"orange", rgb(0xff9a3d)},
    {"red", rgb(0xff5a5f)},
};

void add_choice(MixingFlavour& scene) {
  int number = 0;
  for (const auto& flavour : kFlavours) {
    // Centres the row of seven: number 0 stands at -3.9, 3 at 0 and 6 at 3.9. It must be worked
    // out before the next line raises number.
    const float x = 1.3f * static_cast<float>(number - 3);
    const Prop bottle = spawn("Flavour" + std::to_string(++number)).at({x, 5});
    bottle.picture(art("bottle", flavour.palette), order::kItem).with<Shine>();
    // The button hands its number, from 1, to Colors. It starts switched off, and ColorJump
    // switches it on once all the bottles are down.
    make_button(bottle, scene.object(), "Colors", number).off<TouchButton>();
    scene.FlavourAll.push_back(bottle);
  }
  guide(scene.FlavourAll[3], Gesture::tap());

  const Prop title = spawn("Title").at({0, 4.5f}).picture(art("banner"), order::kPanel);
  title.spawn("words").text("Pick a flavour!", {.size = 0.54f, .color = kWhite}, order::kPanel + 1);
  scene.Text1 = title;
  // AllObj finds this by name, so the two names must agree.
  const Prop twinkling = spawn("Canvas").emits(twinkles({9, 3}), order::kStream);
  twinkling.particles().play_on_start = !game().SquishyToy;
  scene.WooshSound = spawn("Woosh").sound(sfx("woosh"));
}

void add_pan(MixingFlavour& scene) {
  const Prop pan = frying_pan();
  add_layer(pan, "Mixing", kMixingArt("plain_slime", "pearl"), kPanMiddle)
      .scaled(1, kPanSquash)
      .with<Wobble>();
  scene.Frypan = pan;
  // Blue is only a start: fill_bottle swaps this picture and the open bottle's for the chosen
  // flavour's.
  scene.Color1 = add_layer(pan, "Color", art("syrup", "blue"), kPanMiddle);

  const Prop bottle = guide_to(item<Dragmix2>("Flav", art("bottle_open", "blue")), pan);
  scene.Flav = bottle;
  // The pictures are pushed in table order and the names end in the same index, so flavour 2 has
  // the green pictures, "M2" and "Animation2". A new flavour needs only a new row here, but the
  // row of bottles is centred for seven.
  for (int value = 0; const auto& [palette, syrup] : kFlavours) {
    const std::string digit = std::to_string(value++);
    scene.Coler.push_back(art("bottle_open", palette));
    scene.Drops.push_back(art("syrup", palette));
    add_stream(bottle.spawn("M" + digit).at({0, 1}), {Flow::Thick, syrup, -1.05f, 2.4f, 220, 0.5f});
    add_pan_mix(pan, "Animation" + digit, art("slime", palette), "ColorMixingStop");
  }

  pan_spoon("SpoonA", -2.1f, {-0.36f, -1});
  spawn("SpoonSound").looping_sound(sfx("stir"));
}

}  // namespace

void build_flavour() {
  auto& scene = add_controller<MixingFlavour>();
  // The tint lasts until bring_in_pan sets the colour back to white.
  scene.Bg =
      set_stage(kBackdrops(game().ToiletBool ? "bathroom" : "kitchen")).tinted(rgb(0xf7e6fa));
  spawn("Runner").at({0, -1.5f}).picture(kMixingArt("tissue_spread"), order::kTable);
  add_choice(scene);
  add_pan(scene);
  // High on the right, above the runner and out of the stirring spoon's way.
  hidden_next_button("next", 3.82f, scene.object(), "Next").at({3.82f, 0.85f, kNextWaits.z});
}

}  // namespace gloop
