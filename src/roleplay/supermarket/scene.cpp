// The supermarket: an aisle two views long. The trolley and its people travel with the camera.

#include "kit/kit.h"
#include "roleplay/goods.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "roleplay/supermarket/shopping_manager.h"
#include "shared/drag.h"

namespace gloop {
namespace {

constexpr Folder art{"roleplay/supermarket"};
constexpr float kBoards[] = {1, 0};  // the heights of the two shelves, clear of the shopper's head
constexpr int kTrolleyOrder = 6;

// Stops the walk where the view shows whole goods. Once the finger that pressed a walk button
// lifts, wherever it is, the walk goes on to the next good that the view can centre on, so that the
// view's edges fall between two goods, and stops there. At the end of the aisle the legs stop.
class HaltAtRest : public Component {
 public:
  HaltAtRest(Object shop, std::vector<float> rests) : shop_(shop), rests_(std::move(rests)) {}

  void halt(bool halting) { halting_ = halting; }

  void on_frame() override {
    constexpr int kFramesToHalt = 3;
    const float x = object().position().x;
    const float was = std::exchange(last_x_, x);
    const bool marching = was == x && find("char-8").clips().enabled();
    frames_marched_ = marching ? frames_marched_ + 1 : 0;
    if (frames_marched_ == kFramesToHalt) shop_.send("stopMovement");

    const auto passed = [&](float rest) { return rest != was && (rest - was) * (rest - x) <= 0; };
    if (halting_ && was != x && std::ranges::any_of(rests_, passed)) {
      halting_ = false;
      shop_.send("stopMovement");
    }
  }

 private:
  Object shop_;
  std::vector<float> rests_;  // the rig's x where a walk may stop
  float last_x_ = 0;
  int frames_marched_ = 0;
  bool halting_ = false;  // the finger has lifted, and the walk goes on to a rest
};

// On a walk button: a press on it walks on, and the lifting of that finger, wherever it is, asks
// the rig to halt.
class HaltOnLift : public Component {
 public:
  explicit HaltOnLift(Object rig) : rig_(rig) {}

  void on_frame() override {
    if (finger_) {
      const Touch* touch = input().touch(*finger_);
      if (touch != nullptr && touch->phase != TouchPhase::Ended) return;
      finger_.reset();
      rig_.get<HaltAtRest>().halt(true);
      return;
    }
    if (!object().get<TouchButton>().running()) return;
    for (const Touch& touch : input().touches()) {
      if (touch.phase != TouchPhase::Began || touch.on_widget) continue;
      if (object_under(touch.position) != object()) continue;
      finger_ = touch.finger;
      rig_.get<HaltAtRest>().halt(false);
    }
  }

 private:
  Object rig_;
  std::optional<int> finger_;  // that pressed the button
};

void add_shelves(ShoppingManager& shop) {
  add_backdrop(art("aisle", "teal")).at({0.2f, 0});
  add_backdrop(art("aisle", "yellow")).at({10.2f, 0});
  for (int item = -2; item <= std::ssize(kGoods); ++item) {
    const float x = -3.15f + 1.85f * static_cast<float>(item);
    const float board = kBoards[item & 1];
    spawn("stock")
        .at({x + 1.85f, board})
        .scaled(0.9f)
        .picture(art("stock", (item & 2) == 0 ? "blue" : "orange"), order::kTable)
        .faded(0.7f);
    if (item < 0 || item == std::ssize(kGoods)) continue;

    const Vec2 place{x, board + 0.55f};
    const Prop good = spawn(kGoods[item].name).at(place);
    good.picture(kGoodsArt(kGoods[item].name), order::kItem).touch_box();
    spawn("crate").at({x, board + 0.15f}).picture(art("crate"), order::kTable + 2);
    spawn("halo").at(place).picture(art("halo"), order::kTable + 1).with<ShownWhile>([good] {
      return good.has<Drag>();
    });
    shop.ShoppingItems.push_back(good);
  }
}

void add_list(ShoppingManager& shop) {
  // Up in the awning, above the signs of the bays.
  const Prop list = overlay().spawn("List").at({0, 2.79f}).scaled(0.75f);
  list.picture(art("list"), order::kPanel - 3);
  for (int position = 0; position < kListLength; ++position) {
    const Prop slot = list.spawn("Wanted" + std::to_string(position + 1));
    slot.at({-1.05f + 0.9f * static_cast<float>(position), 0}).picture({}, order::kPanel - 1);
    slot.sprite().pose.scale = {0.85f, 0.85f};
    slot.spawn("card").picture(art("list_card"), order::kPanel - 2);
    shop.GridItems.push_back(slot);
  }
}

void add_puppy(const Prop& cart) {
  const Prop puppy = cart.spawn("char-8").at({2.05f, -0.62f}).scaled(0.85f);
  puppy.picture(kPeople("puppy"), 2);
  puppy.spawn("shadow").at({0, -0.62f}).picture(kProps("shadow"), 0);
  const Prop hind = puppy.spawn("paw").at({-0.3f, -0.24f}).picture(kPeople("paw"), 1);
  const Prop fore = puppy.spawn("paw").at({0.2f, -0.24f}).picture(kPeople("paw"), 1);
  puppy.clip(stride(hind, fore)).off<ClipPlayer>();
}

// The shopper and the puppy hang on the trolley, so that all three turn round together.
Prop add_trolley(ShoppingManager& shop) {
  const Prop cart = Prop(shop.MoveCamera).spawn("cart").at({0, -1.8f});
  cart.picture(art("trolley"), kTrolleyOrder).trigger({2.4f, 1.6f}, {0.1f, 0.05f});
  constexpr Vec2 kSlots[kListLength] = {{-0.5f, 0.3f}, {0.3f, 0.42f}, {-0.12f, 0}, {0.64f, 0.12f}};
  for (const Vec2 slot : kSlots)
    cart.spawn("slot").at(slot).picture({}, kTrolleyOrder + 1).inactive();
  cart.spawn("front").picture(art("trolley_front"), kTrolleyOrder + 2);
  cart.spawn("starParticles").at({0, 0.4f}).emits(sparkle_burst(), order::kEffects);
  add_puppy(cart);

  shop.Charcters = add_figures(cart, {-1.9f, 0}, 1);
  shop.PrevSelectedChar = random_int(0, static_cast<int>(kPassengers.size()) - 1);
  Prop(shop.Charcters[shop.PrevSelectedChar]).scaled(-0.43f, 0.43f).activate();
  return cart;
}

// It walks for as long as it is held, and is pointed out while a wanted good lies that way.
Prop add_walk_button(const ShoppingManager& shop, std::string name, std::string message,
                     float side) {
  const Prop button = overlay().spawn(std::move(name)).at({side * 4.05f, -1.5f, kNextWaits.z});
  button.picture(art("walk"), order::kButton).sprite().pose.scale.x = side;
  make_button(button, shop.object(), {}).get<TouchButton>().TouchDown = message;
  button.with<HaltOnLift>(shop.MoveCamera);
  return guide(button, Gesture::hold(), [&shop, side] {
    return std::ranges::any_of(shop.ShoppingItems, [&](const Object& good) {
      return good.has<Drag>() && (good.position().x - shop.MoveCamera.position().x) * side > 0;
    });
  });
}

}  // namespace

void build_supermarket() {
  add_effects();
  home_button();
  auto& shop = spawn("ShopManager").add<ShoppingManager>();
  shop.MoveCamera = spawn("Rig");
  camera().object().set_parent(shop.MoveCamera);

  add_shelves(shop);
  std::vector<float> rests;
  for (const Object& good : shop.ShoppingItems) rests.push_back(good.position().x);
  shop.MoveCamera.add<HaltAtRest>(shop.object(), std::move(rests));
  add_list(shop);
  const Prop cart = add_trolley(shop);
  for (const Object& good : shop.ShoppingItems) {
    guide_to(good, cart, [good] { return kView.contains(camera().to_view(good.position())); });
  }
  const Prop forward = add_walk_button(shop, "Forward", "MoveForward", 1);
  const Prop back = add_walk_button(shop, "Back", "MoveBack", -1).faded(0.5f).off<TouchButton>();

  auto& trolley = cart.add<ShopDetection>();
  // With the list done there is nowhere left to walk: the walk buttons step out of the view, so
  // that only the next button invites. The rosette and next come to the bare floor that they leave,
  // beside the shopper and the puppy and below the shelves.
  trolley.WorkDonePt = add_done_sign({-3.75f, -1.25f}, false, 0.8f);
  trolley.NextBt = add_waiting_next({4.05f, -1.5f}, shop.object(), "NextClick");
  const auto step_aside = [forward, back] {
    for (const Object& button : {forward, back}) {
      switch_button(button, false);
      // Quickly, and outwards all the way, since the rosette comes to where the back button was.
      button.move_x(button.position().x * 1.6f, 0.25f).ease(Ease::InQuad);
    }
  };
  cart.with<Once>([done = trolley.WorkDonePt] { return done.active(); }, step_aside);
}

}  // namespace gloop
