/*
 * Lays out six ingredients on a table and a faded slot for each on the shelf above. Slot and item
 * get the same name, which is what CollectionCollision compares when one is dropped on the other.
 * The button carries a finale in which the cook hops in.
 */
#include "edible/collection/item_place.h"
#include "edible/edible_props.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/collection"};

constexpr float kShelfTop = 0.62f;
constexpr float kSize = 0.78f;
// A slot wears this faint tint until its item arrives and CollectionCollision turns it white.
constexpr Color kSilhouette{0.7f, 0.6f, 0.75f, 0.33f};

struct Ingredient {
  const char* name;
  const char* picture;
  Vec2 foot;  // where it stands on the table
};

// In the order of the shelf.
constexpr Ingredient kIngredients[ItemPlace::kItems] = {
    {"Marshmallows", "marshmallows", {-0.7f, -2.2f}},
    {"Oil", "oil", {-3.6f, -2.35f}},
    {"Spread", "spread", {2.25f, -2.2f}},
    {"Sugar", "sugar", {-2.25f, -2.05f}},
    {"Syrup", "syrup", {3.7f, -2.35f}},
    {"Colour", "colour.purple", {0.8f, -2.4f}}};

// The cook hops onto the cleared table, and the ingredients greet him one after another.
Sequence greet(Object cook, Object shelf) {
  // The hop is not awaited, so the slots start bouncing at once. Six slots at 0.15 seconds each
  // put his sound 0.9 seconds later.
  hop_to(cook, {0.5f, cook.position().y}, 0.7f, 0.9f);
  for (const Object& slot : shelf.children()) {
    bounce(slot, 0.12f);
    co_await seconds(0.15f);
  }
  cook.audio().play();
}

}  // namespace

void build_edible_collection() {
  set_stage(art("pantry"));
  const Prop shelf = spawn("Shelf");
  const Prop table = spawn("Table");

  std::vector<LeadingHand::Move> moves;
  float x = -2.85f;
  for (const Ingredient& ingredient : kIngredients) {
    const Sprite picture = art(ingredient.picture);
    // Lifts the pivot so that the lower edge rests on the given line. A picture whose bottom is at
    // -1 is raised by 0.78.
    const float height = -picture.bounds().bottom * kSize;  // of the pivot
    const Prop slot = shelf.spawn(ingredient.name).at({x, kShelfTop + height}).scaled(kSize);
    slot.picture(picture).tinted(kSilhouette).trigger({1.2f, 1.2f}).with<CollectionCollision>();
    const Vec2 place = ingredient.foot + Vec2{0, height};
    moves.push_back(
        {item<DragEadible>(ingredient.name, picture, place).scaled(kSize).under(table), slot});
    // Six slots run from -2.85 to 3.75.
    x += 1.32f;
  }
  hint_hand("Hand", {}).with<LeadingHand>(moves);

  const Prop cook = spawn("Cook").at({7.5f, -1.4f}).picture(art("cook"), order::kItem);
  cook.clip(bob()).with<Shadow>().sound(sfx("plop"));
  next_button("next", add_controller<ItemPlace>().object(), "Next")
      .at({-kNextWaits.x, kNextWaits.y, kNextWaits.z})
      .with<Finale>([=] { return greet(cook, shelf); });
}

}  // namespace gloop
