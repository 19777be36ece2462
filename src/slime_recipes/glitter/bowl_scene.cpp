// GlitterBowl: the four jars, water, glue, sequins and borax are poured into a bowl and stirred.

#include "kit/kit.h"
#include "shared/drag_new1.h"
#include "slime_recipes/glitter/bowl_col.h"
#include "slime_recipes/glitter/gli_script.h"
#include "slime_recipes/glitter/glitter_look.h"

namespace gloop {
namespace {

constexpr Folder art = kGlitterArt;
constexpr Vec2 kBowl{-2.7f, -0.36f};
// The bowl is drawn a little smaller than life, so that at its place it stands whole on the rug,
// with room from the left edge.
constexpr float kBowlSize = 0.82f;
constexpr float kLongPour = 3.8f;  // seconds

// Each colour's pool lies, in the bowl, below where the bottle pours it.
constexpr std::pair<const char*, Vec2> kPools[] = {{"Green", {-0.9f, -0.1f}},
                                                   {"Yellow", {-0.15f, 0.35f}},
                                                   {"Blue", {-0.15f, -0.6f}},
                                                   {"Red", {0.85f, -0.1f}}};

Prop add_bowl() {
  const Prop bowl = vessel("bowl", kProps("bowl_back", "purple"), art("bowl_front"));
  bowl.at({-8, kBowl.y}).scaled(kBowlSize).trigger({4, 3.6f}).with<bowlcol>();
  add_layer(bowl, "water", kProps("layer_water"), {0, -0.15f});
  for (int i = 0; const auto& [name, at] : kPools) {
    add_layer(bowl, name, art("pool", kGlitterPalettes[i++]), at);
  }
  add_layer(bowl, "Layer (1)", art("glue_drizzle"), {0, -0.15f});
  add_layer(bowl, "GlueL", art("sequins"), {-0.1f, -0.2f});
  add_layer(bowl, "BoraxL", art("borax_heap"), {0.3f, -0.05f});

  const Stir stir{.end_event = "GliSpoon", .streaks = art("streaks")};
  const Prop mix = add_streaked_mix(bowl, "Mix", art("mix", "glitter"), stir).hidden();
  progress_bar_of(mix, {0, 2.6f});
  emit_from_start(bowl.spawn("twinkles"), twinkles({3, 1.4f}), order::kStream);
  return bowl;
}

Prop add_colour_bottle(const Gliscript& scene) {
  constexpr int kColour = order::kItem + 1;
  const Prop bottle = spawn("GreenBottle").at(kOffStage).scaled(0.62f);
  bottle.picture(art("jar_back"), order::kItem).with<SpriteRenderer>(art("jar_front"), kColour + 1);
  bottle.box({2.4f, 3.2f}).with<Shadow>().with<DragNew1>();
  bottle.spawn("colour").picture(scene.Bottles[0], kColour).masked(Masking::InsideMasks);
  bottle.spawn("cap").at(kCapOnJar).picture(art("cap", "purple"), kColour + 2);
  add_level(bottle, "Mask", 89.31f, kColour, 1.1f);
  for (int i = 0; const auto& [name, at] : kPools) {
    add_stream(bottle.spawn("P" + std::to_string(i)).at({-0.55f, 1.3f}),
               {Flow::Thick, kGlitterColors[i], kBowl.y + at.y, 3, 250, 0.15f});
    ++i;
  }
  return bottle;
}

Prop ingredient(const char* name, Sprite picture, Vec2 spout, const Pour& pour) {
  const Prop thing = item<DragNew1>(name, picture);
  add_stream(thing.spawn("stream").at(spout), pour);
  return thing;
}

// DragNew1 stirs with whatever is called "SpoonA", so that name goes to a carrier, which brings the
// scoop in and is never touched.
Prop add_scoop() {
  const Pour sequins{Flow::Bits,
                     kWhite,
                     -0.6f,
                     kLongPour,
                     250,
                     0.6f,
                     art.variants("sequin", std::array{"pink", "yellow", "teal", "purple"})};
  const Prop scoop = ingredient("Scoop", art("scoop"), {0, 0.85f}, sequins);
  return scoop.under(spawn("SpoonA").at(kOffStage)).at({});
}

}  // namespace

void build_glitter_bowl() {
  set_stage(art("studio"));
  find("Hit_03").set_position(kBowl);
  Gliscript& scene = add_controller<Gliscript>();
  scene.Bottles = art.variants("jar_full", kGlitterPalettes);
  scene.PSTS = {{3.3f, 0}};

  const Prop bowl = add_bowl();
  const Prop in_turn[] = {add_colour_bottle(scene),
                          ingredient("Waterjug", art("pitcher"), spout::kJug,
                                     {Flow::Water, kWaterBlue, -0.7f, kLongPour}),
                          ingredient("Glue", kProps("glue"), spout::kGlue,
                                     {Flow::Thick, rgb(0xfffaf0), -0.5f, kLongPour, 195, 1.2f}),
                          add_scoop(),
                          ingredient("Borax", kProps("borax_open"), spout::kBorax,
                                     {Flow::Powder, kWhite, -0.4f, kLongPour, 240, 0.6f})};
  for (int i = 0; const Prop& thing : in_turn) {
    guide_to(thing.tagged("Tag" + std::to_string(++i)), bowl);
  }

  guide(tool<DragNew1>("Spoon", art("spoon")), Gesture::stir(kBowl));
  spawn("Mixing").looping_sound(sfx("stir"));
  on_press(next_button("next", scene.object(), "Next"));
}

}  // namespace gloop
