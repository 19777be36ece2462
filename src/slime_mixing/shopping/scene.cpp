// ShoppingNew: the child drags four goods from the shelves into the cart.

#include "kit/kit.h"
#include "shared/drag_new1.h"
#include "slime_mixing/shopping/shopping_new.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/shopping"};

constexpr Vec2 kCart{-2.9f, -1.45f};
constexpr float kGoodHeight = 1.18f;
constexpr int kStaples = 4;  // the first goods, which every recipe can take

// The middle of a place on the shelves; rows count from the top. The last place of the lowest row
// stays free for the next button.
constexpr Vec2 shelf(float row, float column) {
  return {-0.4f + 1.1f * column, 2.02f - 1.4f * row};
}

// Lights up the goods that can be taken while they stand in their places, and keeps the hint hand
// on one of them. Once the next button comes in, the lights go out: that is what to press now.
class ShelfLights : public Component {
 public:
  struct Place {
    Object good;
    Object light;
    Vec2 home;  // where the good stands
  };
  std::vector<Place> places;
  Object hand;
  Object next;

  void on_frame() override {
    constexpr float kAway = 0.2f;
    const bool done = next.position().x < kView.right;
    for (const auto& [good, light, home] : places) {
      const bool at_home = (good.position().xy() - home).length() < kAway;
      const bool on_offer = !done && at_home && good.collider().enabled();
      light.set_active(on_offer);
      // The last one wins, so that the recipe's own good comes before the staples.
      if (on_offer) hand.set_position(light.position());
    }
    hand.sprite().set_alpha(pointer().held ? 0 : 1);
  }
};

Prop add_good(const char* name, Sprite picture, Vec2 place) {
  const Rect drawn = picture.bounds();
  const float scale = kGoodHeight / drawn.height();
  const Prop good = spawn(name);
  // A good that is carried passes in front of the others.
  auto& drag = good.add<DragNew1>();
  drag.ActionDownEvent.subscribe([good] { good.sprite().order = order::kItem + 1; });
  drag.ActionUpEvent.subscribe([good] { good.sprite().order = order::kItem; });
  return good.tagged("Shop1")
      .picture(picture, order::kItem)
      .scaled(scale)
      .at(place - drawn.centre() * scale)
      .box(Vec2{1.08f, 1.3f} / scale, drawn.centre())
      .clip(bob())
      .with<Shine>();
}

void stock_shelves(ShoppingNew& shop, ShelfLights& lights) {
  const struct {
    const char* name;
    Sprite picture;
    Vec2 place;
  } goods[] = {
      {"Glue", kProps("glue"), shelf(2, 0)},
      {"Borax", kProps("borax"), shelf(1, 3)},
      {"Foam", kProps("foam_can"), shelf(0, 2)},
      {"Soda", kProps("baking_soda"), shelf(1, 0)},
      {"Glitter", art("glitter"), shelf(0, 0)},
      {"Pumpkin", art("pumpkin"), shelf(2, 1)},
      {"Salt", kProps("salt"), shelf(2, 3)},
      {"Toothpaste", kProps("toothpaste", "red"), shelf(1, 4)},
      {"Sequins", art("sequins"), shelf(0, 4)},
      {"Lipstick", art("lipstick"), shelf(0, 1)},
      {"Chocolate", art("chocolate"), shelf(0, 3)},
      {"Shell", art("shell"), shelf(1, 1)},
      {"Football", art("football"), shelf(2, 2)},
      {"Unicorn", art("unicorn"), shelf(1, 2)},
  };
  for (const auto& [name, picture, place] : goods) {
    const Prop good = add_good(name, picture, place);
    if (std::ssize(shop.Itemss) >= kStaples) good.off<BoxCollider, ClipPlayer, Shine>();
    shop.Itemss.push_back(good);
    lights.places.push_back(
        {good, spawn("light").at(place).picture(art("glow"), order::kTable).clip(pulse()),
         good.position().xy()});
  }
}

}  // namespace

void build_shopping() {
  set_stage(art("shop"));
  auto& shop = add_controller<ShoppingNew>();
  auto& lights = spawn("Shelves").add<ShelfLights>();
  stock_shelves(shop, lights);

  spawn("Cart")
      .at(kCart)
      .picture(art("cart_back"), order::kVesselBack)
      .with<SpriteRenderer>(art("cart_front"), order::kItem + 2)
      .trigger({3, 2.8f}, {-0.2f, -0.1f})
      .with<CartCollision>();

  lights.hand = hint_hand("hand", {}, Gesture::drag_to(kCart + Vec2{0, 0.3f}));
  lights.next = next_button("next", shop.object(), "Next");
}

}  // namespace gloop
