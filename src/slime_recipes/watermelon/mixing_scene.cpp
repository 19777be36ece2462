// WatermelonMixing: the melted melon is stirred with glitter, and gets chocolate drops for seeds.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_recipes/watermelon/melon_bowl.h"
#include "slime_recipes/watermelon/wateremlon_mixcol.h"

namespace gloop {
namespace {

constexpr Folder art = kMelonArt;
constexpr Vec2 kBowl{-1, -0.5f};
constexpr float kSurface = -0.75f;  // the world y at which the pours land
constexpr int kContents = order::kItem + 1;

// What sets one small bowl apart from another. The mask's name and the tilt are repeated in kBowls
// of wateremlon_mixcol.cpp, and the two tables must agree.
struct Filling {
  Sprite picture;
  std::string mask;
  float tilt;
  Vec2 lip;
  Pour pour;
};

// `glass` names its two pictures. Its mask drains it along x, so the level is a quarter turn round.
Prop small_bowl(std::string name, const std::string& glass, const Filling& filling) {
  // All three wait off stage: the melon hops in at the start, and the others when bring_in calls
  // them.
  const Prop bowl =
      spawn(std::move(name)).at(kOffStage).picture(art(glass + "_back"), order::kItem);
  bowl.with<SpriteRenderer>(art(glass + "_front"), kContents + 2);
  bowl.touch_box().with<Shadow>().with<Drag>();
  // The stream has to be the first child, since the pour plays child 0. The heap is looked up as
  // child 3, so a child added or moved in here would shift it.
  add_stream(bowl.spawn("stream").at(filling.lip), filling.pour);
  bowl.spawn("contents").picture(filling.picture, kContents).masked(Masking::InsideMasks);
  // Tilts of 30.3, 70 and 80 give -59.7, -20 and -10 here. The pour later finds this mask by its
  // name and slides it along its local x.
  add_level(bowl, filling.mask, filling.tilt - 90, kContents, 1.05f);
  return bowl;
}

// In the order of WateremlonMixcol::Ingredient.
std::vector<Object> add_small_bowls() {
  constexpr Vec2 kLip{-0.75f, 0.5f};
  const Prop melon = small_bowl(
      "BowlMelon", "glass",
      {art("juice"), "Mask", 30.3f, {-1.2f, 0}, {Flow::Thick, rgb(0xff5670), kSurface, 3, 215}});
  const Prop chocolate =
      small_bowl("ChocoBowl", "dish",
                 {art("dish_chocolate"),
                  "Mask1",
                  70,
                  kLip,
                  {Flow::Bits, kWhite, kSurface, 3, 190, 1.5f, {art("chocolate_drop")}}});
  chocolate.spawn("heap").picture(art("heap_chocolate"), kContents + 1);
  const Prop glitter = small_bowl("GliBowl", "dish",
                                  {art("dish_glitter"),
                                   "Mask2",
                                   80,
                                   kLip,
                                   {Flow::Glitter, rgb(0xffc61f), kSurface, 3, 200, 1.3f}});
  glitter.spawn("heap").picture(art("heap_glitter"), kContents + 1);
  return {melon, chocolate, glitter};
}

}  // namespace

void build_watermelon_mixing() {
  set_stage(art("melon_patch"));
  const Object scene = add_controller<WaterMelongMixing>().object();

  const Prop bowl = vessel("Bowl", kProps("bowl_back", "pink"), art("rind_bowl_front"));
  auto& target = bowl.at(kBowl).trigger({4, 3.6f}).add<WateremlonMixcol>();
  const auto layer = [&](const char* name, int order) {
    // Every layer starts unseen, and the pour of its ingredient fades it in.
    return bowl.spawn(name).at({0, -0.12f}).picture(art(name), order).faded(0);
  };
  // The list goes by Ingredient, but the drawing order does not: the seeds lie above the gold
  // dust, and both lie above the mix, so seeds dropped after the stir stay in sight.
  target.Layers = {layer("melon_pool", order::kContents), layer("seeds", order::kMix + 2),
                   layer("gold_dust", order::kMix + 1)};
  target.Items = add_small_bowls();
  // Items keeps these bowls by Ingredient too, so that bring_in can pick the next one by its
  // number.
  for (const Object& small : target.Items) guide_to(small, bowl);

  // Both names are methods of MixingStop: GliVanish fades the gold dust during the stir, and
  // StopGummy closes the stir and calls in the chocolate.
  const Clip stir = stir_clip("StopGummy").event(0.8f, "GliVanish");
  // The mix is hidden at first, so that the poured layers are what shows in the bowl before the
  // stir.
  progress_bar_of(add_mix(bowl, "mix-1", art("mix", "watermelon"), stir).faded(0), {2.7f, 2.55f});
  spawn("MixingSound").looping_sound(sfx("knead"));

  // The hand waits above the bowl and comes down to y 2.04 only after the glitter is poured, which
  // keeps the stir from starting early.
  const Prop hand =
      spawn("HAND1").at({kBowl.x, 6.6f}).picture(kProps("kneading_hand"), order::kItem);
  guide(hand.box({2.2f, 3.4f}, {0, -1.3f}).with<Drag>(), Gesture::stir(kBowl, 0.5f));
  next_button("next", scene, "Next");
}

}  // namespace gloop
