/*
 * Builds the contents of the recipe book as plain data: names, a paper colour and three steps of
 * pictured, sounding things for each recipe. Small helpers make the ingredients that recipes
 * share, one function per recipe arranges its steps, and recipes() gathers them into a table that
 * it makes anew on each call. The book's scene turns each row into a page and a list tile, so the
 * order of rows fixes the page numbers. Sounds are kept as bare pointers, so they should be string
 * literals or live as long.
 */
#include "slime_mixing/recipe_book/recipes.h"

#include "kit/stage.h"

namespace gloop {
namespace {

using Steps = decltype(Recipe::steps);

constexpr Folder kFirstStir{"slime_mixing/first_stir"};
constexpr Folder kToppings{"slime_recipes/toppings"};

Ingredient water() { return {"splash", {kProps("jug")}}; }
// The cap is a layer of its own and comes second, so it is drawn over the bottle.
Ingredient glue() { return {"plop", {kProps("glue"), kProps("glue_cap")}}; }
Ingredient borax() { return {"crunch", {kProps("borax")}}; }
Ingredient hand() { return {"squish_1", {kProps("open_hand")}}; }

// Most recipes begin with the white base slime, and these stand for its making.
std::vector<Ingredient> base() {
  // Four things are as many as a step may hold, so nothing can be added here unless something else
  // goes.
  return {water(), glue(), {"spray", {kProps("foam_can")}}, borax()};
}

// A recipe's own vessel with what is stirred into it, its spoon, and the friend who looks on.
std::vector<Ingredient> first_stir(const std::string& recipe, const std::string& vessel,
                                   const std::string& contents) {
  // The contents lie between the back and the front of the vessel. For "mermaid", "shell" and
  // "pearls" the layers are "bowl_back" in its "shell" variant, "mermaid_pearls" in its "mermaid"
  // variant and "shell_front"; the spoon and the friend are "mermaid_spoon" and "mermaid_friend".
  // Pictures with these names must exist for each recipe that calls this.
  return {{"plop",
           {kFirstStir("bowl_back", vessel), kFirstStir(recipe + "_" + contents, recipe),
            kFirstStir(vessel + "_front")}},
          {"tick", {kFirstStir(recipe + "_spoon")}},
          {"boing", {kFirstStir(recipe + "_friend")}}};
}

Steps glitter() {
  constexpr Folder art{"slime_recipes/glitter"};
  std::vector<Ingredient> bottles;
  // The bottles stand on the page from left to right in this order, and four fill the step.
  for (const char* colour : {"green", "yellow", "blue", "red"}) {
    bottles.push_back({"sparkle", {art("bottle", colour)}});
  }
  // Steps is an array of three vectors: the two outer pairs of braces belong to the array, the
  // third to a step and the fourth to an ingredient.
  return {{{{"pop", {art("box_closed")}},
            {"sparkle", {art("jar_back"), art("jar_mixed", "blue"), art("jar_front")}},
            {"shake_salt", {art("shake_device")}}},
           bottles,
           {glue(), {"sparkle", {art("scoop")}}, borax(), {"tick", {art("spoon")}}}}};
}

Steps mermaid() {
  return {{base(),
           first_stir("mermaid", "shell", "pearls"),
           {{"bubble_pop", {kToppings("mermaid/shell")}},
            {"splash", {kToppings("mermaid/fish")}},
            {"ding", {kToppings("mermaid/star")}},
            {"squish_2", {kToppings("mermaid/octopus")}}}}};
}

Steps unicorn() {
  constexpr Folder art{"slime_recipes/unicorn"};
  return {{base(),
           {{"plop", {art("mould", "body")}},
            {"plop", {art("mould", "head")}},
            {"plop", {art("mould", "tail")}}},
           {{"ding", {art("horn")}},
            {"flap", {art("wing")}},
            {"sparkle", {art("mane")}},
            {"magic", {art("card")}}}}};
}

Steps chocolate() {
  return {{base(),
           first_stir("chocolate", "crock", "chunks"),
           {{"squish_2", {kFirstStir("mix", "chocolate")}}, hand()}}};
}

Steps watermelon() {
  constexpr Folder art{"slime_recipes/watermelon"};
  // Sets a food into a dish by layers: "glitter" gives "dish_back", "dish_glitter", "heap_glitter"
  // and "dish_front", so the front rim covers the heap.
  const auto dish = [&](const char* sound, const std::string& food) {
    return Ingredient{
        sound, {art("dish_back"), art("dish_" + food), art("heap_" + food), art("dish_front")}};
  };
  return {{{{"bite", {art("melon_below")}}, {"chop", {art("knife")}}, {"plop", {art("baller")}}},
           {{"squish_2", {art("ball")}}, {"boing", {art("gummy_pack")}}, {"ding", {art("oven")}}},
           {{"splash", {art("glass_back"), art("juice"), art("glass_front")}},
            dish("sparkle", "glitter"),
            dish("crack", "chocolate")}}};
}

Steps pop_it() {
  constexpr Folder art{"slime_recipes/popit"};
  std::vector<Ingredient> colours;
  for (const char* colour : {"red", "yellow", "green", "blue"}) {
    colours.push_back({"plop", {art("bottle", colour)}});
  }
  return {{base(),
           colours,
           {{"squeeze", {art("bundle_ready")}},
            {"tick", {art("mould")}},
            {"bubble_pop", {art("popit"), art("face", "happy")}}}}};
}

Steps frozen() {
  constexpr Folder art{"slime_recipes/frozen"};
  // The base slime is not used here, so water and borax are listed among the steps themselves.
  return {{{water(), borax(), {"tick", {kProps("spoon_steel")}}},
           {water(), {"plop", {art("glue_back"), art("glue_contents"), art("glue_front")}}, hand()},
           {{"sparkle",
             {art("shaker_back"), art("shaker_contents"), art("shaker_front"), art("shaker_lid")}},
            {"splash", {kProps("cup_back"), kProps("cup_water"), kProps("cup_front")}},
            {"magic", {art("flake")}}}}};
}

Steps halloween() {
  return {{base(),
           first_stir("halloween", "cauldron", "potion"),
           {{"boing", {kToppings("halloween/pumpkin")}},
            {"flap", {kToppings("halloween/bat")}},
            {"woosh", {kToppings("halloween/ghost")}},
            {"stamp", {kToppings("eye_stamp")}}}}};
}

Steps floral() {
  constexpr Folder art{"slime_recipes/floral"};
  // The flower's path is written in full because it lies in the book's own folder and not in this
  // recipe's.
  return {{{{"ding", {Sprite("slime_mixing/recipe_book/flower")}}, {"chop", {art("knife")}}},
           {{"pop", {art("blossom")}},
            {"crunch", {art("grinder_back"), art("grinder_front")}},
            {"tick", {art("crank")}}},
           {{"sparkle", {art("powder")}},
            {"tick", {art("spoon")}},
            {"squish_2", {art("mix", "floral")}}}}};
}

Steps cosmetic() {
  constexpr Folder art{"slime_recipes/vanity"};
  return {{base(),
           {{"pop", {art("lipstick", "red")}},
            {"plop", {art("polish", "purple")}},
            {"sparkle", {art("kit", "blue")}}},
           {hand(), {"squish_2", {art("marbled_mix", "cosmetic")}}}}};
}

Steps magnetic() {
  constexpr Folder art{"slime_recipes/magnetic"};
  return {{base(),
           {{"crunch", {art("bottle")}}, hand(), {"squish_2", {art("mix", "magnetic")}}},
           {{"hit", {art("horseshoe")}}, {"hit", {art("bar")}}}}};
}

}  // namespace

std::vector<Recipe> recipes() {
  // The values follow the order of Recipe's fields. Tile and look are given apart because they can
  // differ: the unicorn recipe ends in the "pink" slime, and the pop-it in the "yellow" one.
  // SlimeRecipie::backbtn hides eleven pages by number, so its count must change with the number
  // of rows.
  return {{"Glitter", "glitter", "glitter", rgb(0xffe6fa), glitter()},
          {"Mermaid", "mermaid", "mermaid", rgb(0xdcfaf6), mermaid()},
          {"Unicorn", "unicorn", "pink", rgb(0xffe8f3), unicorn()},
          {"Chocolate", "chocolate", "chocolate", rgb(0xffecd9), chocolate()},
          {"Watermelon", "watermelon", "watermelon", rgb(0xe8fbd9), watermelon()},
          {"Pop-it", "pop_it", "yellow", rgb(0xfff7d1), pop_it()},
          {"Frozen", "frozen", "frozen", rgb(0xdff3ff), frozen()},
          {"Halloween", "halloween", "halloween", rgb(0xeee0ff), halloween()},
          {"Flowers", "floral", "floral", rgb(0xffebee), floral()},
          {"Lipstick", "cosmetic", "cosmetic", rgb(0xffe4e1), cosmetic()},
          {"Magnetic", "magnetic", "magnetic", rgb(0xe4ebfa), magnetic()}};
}

}  // namespace gloop
