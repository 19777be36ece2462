/*
 * Sets up the bowl, the closed jar, the knife and the whisk for the hazelnut step. Much of the
 * wiring is by position: the step's code reaches the lid, the spread and the scoop by child index,
 * and the two objects that jump in by their place in a list. The order in which things are spawned
 * here is therefore part of how the step works.
 */
#include "edible/edible_props.h"
#include "edible/hazelnut/spread.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/hazelnut"};

constexpr Vec2 kDollops[kScoops] = {{0.55f, 0.15f}, {-0.7f, 0.05f}, {0.05f, -0.5f}};

Prop add_bowl(NutellaScene& scene) {
  const Prop bowl = mixing_bowl("bowl", "teal").at({-8, 0}).trigger({3, 2.6f}, {0, -0.2f});
  scene.Allobjs = {add_layer(bowl, "melted", kFood("pool"), {0, -0.12f}).scaled(1)};
  NutellaBowlCollision& taker = bowl.add<NutellaBowlCollision>();
  taker.PreviousPosition = kKnifeInJar;
  for (const Vec2 at : kDollops) {
    // The dollops start hidden and are shown one per scoop, in the order of kDollops, so that
    // table needs an entry for each scoop.
    const Prop dollop = add_layer(bowl, "dollop", art("dollop"), at).scaled(1).hidden();
    taker.Nuetellain.push_back(dollop);
    scene.Allobjs.push_back(dollop);
  }
  return bowl;
}

Prop add_jar(NutellaScene& scene) {
  const Prop jar = spawn("Nutella").at({8, 0}).picture(art("jar_back"), 4).with<Shadow>();
  // Spawned as children 0, 1 and 2, since the lid is later taken as child 1 and the spread as
  // child 2. Drawing follows the order numbers instead: back 4, spread 5, front 6, lid 7.
  jar.spawn("front").picture(art("jar_front"), 6);
  jar.spawn("lid").at({0, 0.85f}).picture(art("lid"), 7);
  jar.spawn("spread").picture(art("level_full"), 5);
  hint_hand("hand", {0, 0.8f}).under(jar);
  scene.NutellaSp = {art("level_high"), art("level_half"), art("level_low")};
  scene.NutellaBottle = press_button(jar, scene.object(), "NutellaOpen");
  return jar;
}

void add_knife(NutellaScene& scene) {
  const Prop knife = spawn("Knife").at({8, 1.5f}).turned(kKnifeAngle);
  knife.picture(art("knife"), order::kItem).box({2.1f, 1.4f});
  // This has to be the knife's first child, because both the knife's press and the bowl show or
  // hide it as child 0.
  knife.spawn("scoop").at({-0.62f, 0.27f}).picture(art("scoop"), order::kItem + 1).hidden();
  // Turned by -70 against the knife's 70, so that the hand stands upright.
  hint_hand("hand1", {0.4f, -0.2f}).turned(-kKnifeAngle).under(knife);
  hint_hand("hand2", kKnifeInJar, Gesture::drag_to({-1.8f, 0.3f})).hidden();
  scene.knife = press_button(knife, scene.object(), "KnifeClick");
  knife.get<TouchButton>().buttonDownSound = sfx("squish_2");
}

}  // namespace

void build_hazelnut_spread() {
  set_stage(art("grove"));
  NutellaScene& scene = add_controller<NutellaScene>();
  const Prop bowl = add_bowl(scene);
  scene.StartObjs = {bowl, add_jar(scene)};
  add_knife(scene);
  spawn("Drop").sound(sfx("plop"));

  const Stir stir{.end_event = "EadibleSlime", .streaks = art("marbling")};
  const Prop mix = add_streaked_mix(bowl, "Mixing", kFood("mix", "praline"), stir).hidden();
  add_stir_effects({}, stir_bubbles({2.4f, 1.2f}, rgb(0xffe3c4)), sfx("stir"));
  guide(stir_tool("Mixer", art("whisk"), {8, 0.55f}, mix, "Bar"), Gesture::stir({0.5f, 0.3f}));
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
