// The first step of the Halloween, mermaid and chocolate recipes: what makes the recipe lies on the
// white base slime, and the child stirs it in.

#include "kit/kit.h"
#include "shared/drag_new1.h"
#include "slime_mixing/first_stir/halo_mixing.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/first_stir"};

// The spoon cannot leave a box around (-3.1, 0), and its head is to the right of its pivot. The
// bowl is drawn a little smaller than life, so that it stands whole with room from the left edge.
constexpr Vec2 kBowlPlace{-2.3f, -0.2f};
constexpr float kBowlSize = 0.82f;
constexpr Vec2 kSpoonPlace{0.9f, -1.3f};

struct Recipe {
  std::string look;
  std::string bowl;
  const char* ingredient;
  const char* exit;
};

void build_first_stir(const Recipe& recipe) {
  set_stage(art(recipe.look + "_table"));
  spawn("friend").at({3.3f, 0.8f}).picture(art(recipe.look + "_friend"), order::kTable).clip(bob());

  const Prop bowl = vessel("bowl", art("bowl_back", recipe.bowl), art(recipe.bowl + "_front"))
                        .at({-8, 0})
                        .scaled(kBowlSize);
  add_layer(bowl, "Layer", kProps("layer_glue"), {0, -0.2f}).scaled(1.3f);
  add_layer(bowl, "Layer (1)", art(recipe.ingredient, recipe.look), {0, -0.15f}).scaled(1);
  const Prop mix = add_streaked_mix(bowl, "Mix", art("mix", recipe.look), {"Halostop"}).hidden();
  progress_bar_of(mix, {0, 2.6f});
  spawn("MixingSound").looping_sound(sfx("stir"));

  const Prop spoon = tool<DragNew1>("SpoonA", art(recipe.look + "_spoon"));
  spoon.sprite().order = order::kVesselFront - 1;  // it dips into the bowl
  guide(spoon, Gesture::stir(kBowlPlace));

  Halomixing& scene = add_controller<Halomixing>();
  scene.Items = {bowl, spoon};
  scene.MoveStp = {kBowlPlace, kSpoonPlace};
  next_button("next", scene.object(), recipe.exit);
}

}  // namespace

void build_halloween_stir() {
  build_first_stir({"halloween", "cauldron", "halloween_potion", "Next"});
}

void build_mermaid_stir() {
  build_first_stir({"mermaid", "shell", "mermaid_pearls", "NextMermaid"});
}

void build_chocolate_stir() {
  build_first_stir({"chocolate", "crock", "chocolate_chunks", "NextMerMaid"});
}

}  // namespace gloop
