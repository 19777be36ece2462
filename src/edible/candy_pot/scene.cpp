/*
 * Sets up the pot, the ingredients, the colour panel and the two stirring tools of the candy pot
 * scene. The pot's trigger starts the pouring, while the tools drive mixes that stay hidden until
 * their first stir. Everything that depends on the colour is built from kCandyLooks or kCandyTints
 * in the same order, so one number picks a matching bottle, cap, puddle, stream and mix. The
 * helpers fill the controller's lists as they go, and later ones read what earlier ones stored.
 */
#include "edible/candy_colors.h"
#include "edible/candy_pot/sugar_mix.h"
#include "edible/edible_props.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/candy_pot"};

constexpr Vec2 kPotPlace{-1.5f, -0.1f};
// The level of the mix, -0.15, which is passed to each of the three streams.
constexpr float kSurface = kPotPlace.y - 0.05f;
constexpr float kSquash = 0.6f;

// Gives the plain mix.
Prop fill_pot(const Prop& pot, SugarMixScript& scene) {
  // The order of adding sets the child numbers that SugarMixCol uses: the sugar heap is 1, the
  // syrup 2, the plain mix 3 and the puddle 4.
  scene.Allobjs = {add_layer(pot, "melted", kFood("pool"), {0, -0.12f}).scaled(1),
                   add_layer(pot, "sugar heap", art("sugar_heap"), {0.1f, 0.05f}),
                   add_layer(pot, "syrup", art("syrup_pool"), {-0.2f, -0.15f})};
  const Stir stir{.end_event = "EadibleSlime2", .streaks = art("ribbons"), .squash = kSquash};
  const Prop mix = add_streaked_mix(pot, "mix-1", kFood("mix", "mallow"), stir).hidden();

  scene.BowlColors = art.variants("puddle", kCandyLooks);
  const Prop puddle = add_layer(pot, "ColorIn", scene.BowlColors.front(), {-0.75f, -0.1f});
  // Drawn above the plain mix, on which the colour is poured.
  puddle.sprite().order = order::kMix + 2;
  scene.Colorobjs = {puddle};

  // The colour deepens over the plain mix as it is stirred in.
  const Clip tinge = stir_clip("EadibleSlime3").track(Channel::Alpha, {{0, 0.45f}, {3.5f, 1}});
  // One hidden mix for each colour. clickBottle gives the chosen one to Mixer3.
  for (const Sprite& look : kFood.variants("mix", kCandyLooks)) {
    scene.colorsani.push_back(add_mix(pot, "Candy", look, tinge, {0, -0.1f}, kSquash).hidden());
  }
  return mix;
}

void add_ingredients(const Prop& pot, SugarMixScript& scene) {
  // Sugar starts within reach. The syrup and the bottle wait at x = 8 until the step before brings
  // them in.
  const Prop sugar = item<DragEadible>("sugar", kFood("sugar"), {2.5f, -0.5f});
  add_stream(sugar.spawn("stream").at({-0.1f, 0.75f}), {Flow::Powder, kWhite, kSurface});
  pot.add<SugarMixCol>().SugarSp = kFood("sugar_open");

  const Prop syrup = item<DragEadible>("Corn", kFood("syrup"), {8, -0.5f});
  add_stream(syrup.spawn("stream").at({0, 1}),
             {Flow::Thick, rgb(0xffb53d), kSurface, 3, 230, 0.5f});

  scene.AllBottles = kFood.variants("colour", kCandyLooks);
  scene.AllBottlesCap = kFood.variants("colour_cap", kCandyLooks);
  scene.Part = {kCandyTints.begin(), kCandyTints.end()};
  const Prop bottle = item<DragEadible>("ColoBottle", scene.AllBottles.front(), {8, -0.7f});
  // The cap has to be child 0 and the stream child 1, as clickBottle and the pouring address them
  // by number.
  bottle.spawn("cap").picture(scene.AllBottlesCap.front(), order::kItem + 1);
  add_stream(bottle.spawn("stream").at({0, 0.78f}), {Flow::Water, kWhite, kSurface, 3, 250, 0.4f});
  scene.MainBottle = bottle;

  for (const Prop& ingredient : {sugar, syrup, bottle}) guide_to(ingredient, pot);
}

Prop colour_panel(const SugarMixScript& scene) {
  const Prop panel = add_panel(spawn("Panel").at({2.85f, 0, -1}), {3, 4.9f}, order::kPanel);
  for (int number = 0; number < std::ssize(kCandyLooks); ++number) {
    // Two columns, with the row from integer division: number 3 stands at x 0.68 and y 1.5 - 1.55
    // = -0.05.
    const Vec2 at{number % 2 == 0 ? -0.68f : 0.68f, 1.5f - 1.55f * static_cast<float>(number / 2)};
    const Prop button = panel.spawn("Colour" + std::to_string(number)).at(at).scaled(0.82f);
    button.picture(scene.AllBottles.at(number), order::kPanel + 1).box({1.55f, 1.8f});
    button.spawn("cap").picture(scene.AllBottlesCap.at(number), order::kPanel + 2);
    guide(make_button(button, scene.object(), "clickBottle", number), Gesture::tap());
  }
  return panel.inactive();
}

}  // namespace

void build_candy_pot() {
  set_stage(art("sweet_shop"));
  add_stove(kPotPlace + Vec2{0, -1.35f});
  SugarMixScript& scene = add_controller<SugarMixScript>();

  const Prop pot = vessel("bowl", art("pot_back"), art("pot_front")).at(kPotPlace);
  const Prop mix = fill_pot(pot.trigger({2.8f, 2.4f}), scene);
  add_ingredients(pot, scene);
  // Reads the bottle and cap pictures that add_ingredients has stored, so it must come after it.
  scene.Panel = colour_panel(scene);

  add_stir_effects(kPotPlace, stir_bubbles({2.4f, 1.1f}), sfx("boil"));
  const Gesture stir = Gesture::stir(kPotPlace + Vec2{0, 0.3f});
  guide(stir_tool("Mixer2", kProps("spoon"), kOffStage, mix, "Bar"), stir);
  // The first colour's mix is a starting value, replaced when a colour is chosen.
  guide(stir_tool("Mixer3", kProps("spatula"), kOffStage, scene.colorsani.front(), "Bar1"), stir);
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
