/*
 * Sets up the pieces that the make-up and cosmetic scenes share on the dressing table. A dish
 * comes from slime_dish first, and add_dish_mix then hangs the stirred slime on its child "dish",
 * so the two rely on that name. The buttons and the dust stand on their own.
 */
#include "slime_recipes/vanity/vanity.h"

#include <map>

namespace gloop {
namespace {

constexpr float kDishScale = 1.2f;

}  // namespace

Prop slime_dish(Vec2 at) {
  const Prop dish = spawn("bowl").at(at);
  // The picture and the 1.2 scale sit on a child, so whatever else is hung on the bowl itself
  // keeps its own size.
  dish.spawn("dish").scaled(kDishScale).picture(kVanity("bowl"), order::kVesselBack);
  return dish;
}

Prop add_dish_mix(const Prop& dish, std::string name, Sprite picture, std::string end_event) {
  const Stir stir{.end_event = std::move(end_event), .at = {}, .squash = 1};
  const Prop mix = add_streaked_mix(dish.child("dish"), std::move(name), picture, stir);
  // The bar follows the dish in x only; its height is 2.8 wherever the dish stands.
  progress_bar_of(mix, {dish.position().x, 2.8f});
  return mix;
}

Prop category_button(std::string_view kind, float y, const Object& target, std::string message,
                     int number) {
  const Prop button = spawn(std::string(kind) + " button").at(next_waits_at(y));
  button.picture(kVanity("category", kind), order::kButton).clip(pulse());
  return make_button(button, target, std::move(message), number);
}

Color paint_of(std::string_view colour) {
  static const std::map<std::string_view, Color> kPaints{
      {"blue", rgb(0x45c2ff)},   {"pink", rgb(0xff6fb7)},   {"green", rgb(0x74dd55)},
      {"yellow", rgb(0xffd23f)}, {"purple", rgb(0xa684ff)}, {"orange", rgb(0xff9a3d)},
      {"red", rgb(0xff5a5f)}};
  // Only these seven names are known: any other makes at() throw std::out_of_range.
  return kPaints.at(colour);
}

ParticleStyle powder_dust(std::string_view colour) {
  ParticleStyle dust = crumbs({paint_of(colour), paint_of(colour), kWhite});
  dust.pictures = {kFx("dot"), kFx("sparkle")};
  dust.burst = 0;
  dust.rate = 60;
  dust.duration = 0.15f;
  dust.area = {0.8f, 0.5f};
  dust.speed = {0.5f, 2};
  return dust;
}

}  // namespace gloop
