/*
 * Builds the pan stage: the tissue, the pan with its layers and mix, the ingredients, the spoon
 * and the sounds. It only creates and names things; Dragmix2, MixingScript and MixingStop later
 * look them up by those names, so a renamed object must be renamed there too. What has to leave
 * before the borax goes into SlimeMixing's BeforeBorax.
 */
#include "kit/kit.h"
#include "kit/next_light.h"
#include "shared/steps.h"
#include "slime_mixing/mixing/dragmix2.h"
#include "slime_mixing/mixing/frying_pan.h"
#include "slime_mixing/mixing/stages.h"

namespace gloop {
namespace {

constexpr Folder art = kMixingArt;
constexpr Vec2 kTissue{0, -1.1f};

Prop add_tissue(const Object& script) {
  const Prop tissue = spawn("Tissue").at(kTissue);
  const Prop folded = tissue.spawn("tissue-1").picture(art("tissue_folded"), order::kTable - 2);
  make_button(folded.clip(pulse()), script, "TissueBtn");
  // One step above the folded tissue in drawing order, and still below the table's own.
  tissue.spawn("TissueIn").picture(art("tissue_spread"), order::kTable - 1).hidden();
  hint_hand("hand", kTissue + Vec2{0.5f, -0.2f});
  return tissue;
}

Prop add_pan() {
  const Prop pan = frying_pan();
  // The stir wipes the first four children away.
  add_layer(pan, "waterlayer", kProps("layer_water"), {-0.36f, -0.56f});
  add_layer(pan, "BakingLayer", kProps("layer_powder"), {0.05f, -0.2f});
  add_layer(pan, "ShavingLayer", kProps("layer_foam"), {-1.05f, -0.4f});
  // At full scale but transparent, unlike the layers before it, because pastedone() fades it in
  // instead of growing it.
  add_layer(pan, "Cream", kProps("layer_paste", "teal"), {0.05f, -0.9f}).scaled(1).faded(0);
  // Must come after the four layers, so that the wipe does not reach it. The clip's end event
  // leads to MixingStop::Stopmixing(), which plays "PMain".
  add_pan_mix(pan, "Mixing", art("mix", "minty"), "Stopmixing");
  pan.spawn("PMain").at(kPanMiddle).emits(sparkle_burst(), order::kEffects).sound(sfx("sparkle"));
  return pan;
}

// The ingredients are made with collider and clip player off, so they cannot be picked up before
// their turn. Only the jug is woken here; each of the others waits for the step before it.
Prop add_ingredients(const Object& pan) {
  const Prop shelf = spawn("Ingredients");
  const auto ingredient = [&](const char* name, Sprite picture) {
    return guide_to(item<Dragmix2>(name, picture).under(shelf), pan).off<BoxCollider, ClipPlayer>();
  };

  const Prop jug = ingredient("water", kProps("jug"));
  jug.spawn("waterA").picture(kProps("jug_pouring"), order::kItem).faded(0);
  add_stream(jug.spawn("M").at(spout::kJug), {Flow::Water, kWaterBlue, -0.56f, 3.3f});
  wake(jug);

  const Prop soda = ingredient("BakingSoda", kProps("baking_soda"));
  soda.spawn("BakingSoda1").picture(kProps("baking_soda_open"), order::kItem).faded(0);
  add_stream(soda.spawn("BP").at(spout::kBakingSoda), {Flow::Powder, kWhite, -0.2f, 3.2f, 250});

  const Prop salt = ingredient("salt", kProps("salt"));
  add_stream(salt.spawn("SaltPart").at(spout::kSalt), {Flow::Powder, kWhite, -1, 2.5f, 270, 1.6f});

  const Prop can = ingredient("Shaving", kProps("foam_can"));
  can.spawn("Shaving1").picture(kProps("foam_can_spraying"), order::kItem).faded(0);
  add_stream(can.spawn("SP").at(spout::kFoamCan), {Flow::Foam, kWhite, -0.4f, 3.2f, 200, 3});

  const Prop tube = ingredient("paste", kProps("toothpaste", "red"));
  add_stream(tube.spawn("PP").at(spout::kTube), {Flow::Thick, kPasteGreen, -0.85f, 3, 200, 0.6f});

  // Waits off the right edge until the paste has been poured, when pastedone() moves it to x =
  // 1.45.
  pan_spoon("Spoon", -1.5f, {-2.4f, -0.4f}).under(shelf);
  return shelf;
}

}  // namespace

void build_pan_stage(MixingScript& script, SlimeMixing& mixing) {
  const Prop pan = add_pan();
  // A braced list is evaluated from left to right, so the tissue is made before the ingredients.
  // The shelf takes all the ingredients and the spoon with it when it is deactivated.
  mixing.BeforeBorax = {add_tissue(script.object()), pan, add_ingredients(pan)};
  // Looks the ingredients up by name, so it has to follow add_ingredients().
  for (const char* name : {"water", "BakingSoda", "salt", "Shaving", "paste"}) {
    light_under_when_awake(find(name));
  }
  // Filled from one table in one loop, which keeps each object and its place at the same index for
  // ItemsMove().
  for (const auto& [name, place] : kTablePlaces) {
    script.Items.push_back(find(name));
    script.PSTS.push_back(place);
  }

  spawn("Woosh").sound(sfx("woosh"));
  spawn("SaltS").looping_sound(sfx("shake_salt"));
  spawn("spray").sound(sfx("pour_foam"));
  spawn("Thick").sound(sfx("pour_thick"));
  spawn("SaladS").looping_sound(sfx("stir"));
  // Its press reaches SlimeMixing::Next(); it stays hidden until the end of the pan's stir reveals
  // it.
  hidden_next_button("next", 3.82f, mixing.object(), "Next");
}

}  // namespace gloop
