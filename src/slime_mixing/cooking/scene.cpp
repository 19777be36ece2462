// Cooking: a vegetable soup is fried, seasoned, stirred, ground smooth and served.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_mixing/cooking/soup_pot.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {
namespace {

constexpr Folder art = kCookingArt;

constexpr float kEyeY = 0.8f;  // the bowls are tipped high above the pot
constexpr Vec2 kPot{-0.3f, 0.6f};
constexpr Vec2 kSurface{0, -0.14f};  // from the pot's pivot
constexpr float kSquash = 0.58f;
constexpr float kSurfaceY = kPot.y + kSurface.y;
constexpr Vec3 kWaiting{8, -1.6f};  // things are laid out in front of the pot
// The bowls of food hang low from their pivot, so they wait a little higher, with enough of each
// above the strip along the bottom edge where a wrist rests.
constexpr Vec3 kBowlWaiting{kWaiting.x, -1.42f};

// What lies in the pot, from the bottom up.
enum Order {
  kOil = order::kContents,
  kOnion,
  kFried,
  kBroth,
  kCorn,
  kPotato,
  kStew,
  kCheese,
  kSoup
};

Prop add_soup_layer(const Prop& pot, const char* name, const char* picture, int order) {
  return add_layer(pot, name, {}, kSurface).picture(art(picture), order);
}

// `done` is called at the end of `stir`.
Prop add_soup_mix(const Prop& pot, std::string name, const char* picture, int order, Clip stir,
                  void (SoupPot::*done)()) {
  const Prop mix = add_mix(pot, std::move(name), {}, std::move(stir), kSurface, kSquash);
  mix.add<Cue>([pot, done] { (pot.get<SoupPot>().*done)(); });
  progress_bar_of(mix, {kPot.x, -1.85f});
  return mix.picture(art(picture), order).scaled(0);
}

Prop add_pot() {
  spawn("Hob").at(kPot).picture(art("hob"), order::kTable);
  const Prop pot = vessel("frypan", art("pot_back"), art("pot_front")).at(kPot);
  pot.trigger({3, 2}, {0, 0.2f}).looping_sound(sfx("boil")).with<SoupPot>();
  pot.audio().volume = 0.4f;

  // The first stir wipes the first four children away.
  add_soup_layer(pot, "oillayer", "layer_oil", kOil);
  add_soup_layer(pot, "OnionLayerFryPan", "layer_onion", kOnion);
  const Prop potatoes = add_soup_layer(pot, "PotatolayerFry", "layer_potato", kPotato);
  const Prop broth = add_soup_layer(pot, "waterlayer", "layer_broth", kBroth);
  const Prop corn = add_soup_layer(pot, "CornLayer", "layer_corn", kCorn);
  add_soup_layer(pot, "CheeseB", "layer_cheese", kCheese);

  add_soup_mix(pot, "Mixing", "fried_onions", kFried, stir_clip("Go"), &SoupPot::onions_fried);
  const Clip stew = stir_clip("Go")
                        .on(potatoes)
                        .track(Channel::Alpha, {{0, 1}, {0.3f, 0}})
                        .on(corn)
                        .track(Channel::Alpha, {{0, 1}, {0.3f, 0}})
                        .on(broth)
                        .track(Channel::Scale, {{0, 0.6f}, {2, 1}});
  add_soup_mix(pot, "Animation" + std::to_string(Dragmix2::flavour()), "stew", kStew, stew,
               &SoupPot::potatoes_stirred);
  const Prop lumps = spawn("lumps").picture(art("lumps"), kSoup + 1);
  lumps.under(add_soup_mix(pot, "lastAnimation", "soup", kSoup,
                           stirring_away(lumps, stir_clip("Go")), &SoupPot::soup_ground));

  pot.spawn("Steam").emits(puffs({2, 0.5f}, kWhite.with_alpha(0.5f)), order::kStream);
  return pot;
}

// A bowl of chopped food, which shows only where its mask is.
Prop food_bowl(const char* name, const std::string& food, const char* palette, const char* mask,
               const char* stream, int order) {
  const Prop bowl = item<Dragmix2>(name, art("dish", palette), kBowlWaiting);
  bowl.sprite().order = order + 1;
  bowl.remove<ClipPlayer>();  // its food would not follow a bobbing picture
  bowl.spawn("food").picture(art("heap_" + food), order).masked(Masking::InsideMasks);
  bowl.spawn(mask).with<SpriteMask>(art("round_mask"), order, order);
  add_stream(bowl.spawn(stream).at({-0.5f, 0.4f}),
             {Flow::Bits, kWhite, kSurfaceY, 2.8f, 250, 0.6f, {art("bit", food)}});
  return bowl;
}

void add_ingredients(const Object& pot) {
  const Prop oil = item<Dragmix2>("OilBottle", art("oil"), {3.3f, -0.7f});
  add_stream(oil.spawn("M").at({0, 1.02f}), {Flow::Water, rgb(0xffd23f), kSurfaceY - 0.1f, 2.9f});
  guide_to(oil, pot);

  constexpr int kFood = order::kItem;
  guide_to(food_bowl("bowlOnion", "onion", "teal", "Mask", "OnionPart", kFood), pot);
  guide_to(food_bowl("bowlPotato", "potato", "blue", "MaskA", "potatoPart", kFood + 2), pot);
  food_bowl("CornBowl", "corn", "green", "MaskB", "CornPart", kFood + 4).off<BoxCollider>();

  const Prop salt = guide_to(item<Drag>("salt", kProps("salt"), kWaiting), pot);
  add_stream(salt.spawn("grains").at(spout::kSalt), {Flow::Powder, kWhite, kSurfaceY, 1.6f, 270})
      .audio()
      .clip = sfx("shake_salt");

  const Prop cheese = spawn("CheeseBowl").at(kWaiting).picture(art("dish", "pink"), kFood + 1);
  cheese.with<Dragmix2>().spawn("Cheese").picture(art("heap_cheese"), kFood);
  spawn("Dip").sound(sfx("plop"));
}

// Each tool's pivot is held in a box of its own, so their heads lie at different offsets from it.
void add_tools() {
  const auto add_tool = [](const char* name, const char* picture, float y) {
    guide(tool<Dragmix2>(name, art(picture), {kWaiting.x, y}),
          Gesture::stir(kPot + Vec2{0.3f, 0.5f}));
  };
  add_tool("Spoon", "spatula", -2.2f);
  add_tool("SpoonA", "ladle", -2.5f);
  add_tool("SpoonB", "grinder", -1.4f);
  spawn("SaladS").looping_sound(sfx("sizzle"));
  spawn("SpoonSound").looping_sound(sfx("stir_water"));
}

// Gives the saucepan.
Prop add_serving() {
  const Prop setting = spawn("Setting").at({-9, 0});
  setting.spawn("mat").at({-0.4f, -0.4f}).picture(art("place_mat"), order::kTable);
  const Prop bowl = vessel("bowl", art("bowl_back"), art("bowl_front")).under(setting);
  add_layer(bowl.at({-0.3f, 0.2f}), "BowlSoup", art("served"), {0, -0.06f});
  bowl.spawn("TP").emits(sparkle_burst(), order::kEffects).sound(sfx("celebrate_1"));

  const Prop pan = spawn("pan").at({3.35f, -0.8f}).scaled(0.5f);
  pan.picture(art("pot_back"), order::kItem).touch_box().with<Dragmix2>();
  pan.spawn("front").picture(art("pot_front"), order::kItem + 2);
  pan.spawn("surface")
      .at(kSurface)
      .scaled(1, kSquash)
      .spawn("PanSoup")
      .picture(art("soup"), order::kItem + 1);
  add_stream(pan.spawn("M").at({-1.55f, 0.2f}), {Flow::Thick, rgb(0xffb347), 0.15f, 2.6f, 215},
             order::kItem + 3);
  return guide_to(pan, bowl).inactive();
}

}  // namespace

void build_cooking() {
  camera().object().set_position({0, kEyeY, -10});
  set_stage(art("kitchen")).at({0, kEyeY});
  const Prop pot = add_pot();
  add_ingredients(pot);
  add_tools();
  pot.get<SoupPot>().saucepan = add_serving();
  const Prop next = next_button("Next", cue([] { load_scene("Playroom"); }), "Go");
  // It comes in on the wall, between the place mat's corner and the window.
  guide(next.at(next_waits_at(1.85f)), Gesture::tap());
}

}  // namespace gloop
