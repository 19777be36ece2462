/*
 * Runs the shopping trip: picks the wanted goods, walks the camera rig along the aisle and counts
 * what reaches the trolley. ShoppingManager gives each wanted good a list tag and a Drag, and
 * ShopDetection reads the tag back to find the good's slot and its entry on the list. When the
 * whole list is in, ShopDetection shows the done sign and later the next button, whose click loads
 * the checkout.
 */
#include "roleplay/supermarket/shopping_manager.h"

#include <fmt/format.h>

#include "roleplay/goods.h"
#include "roleplay/signs.h"
#include "shared/drag.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kCheckout = 4;
constexpr float kWalkingSpeed = 5;

void offer_walk(bool forward, bool offered) {
  const Object button = find(forward ? "Forward" : "Back");
  button.sprite().color = kWhite.with_alpha(offered ? 1 : 0.5f);
  switch_button(button, offered);
}

void face(bool forward) { find("cart").set_rotation({0, forward ? 0.0f : 180.0f, 0}); }

}  // namespace

ShoppingManager::ShoppingManager() {
  handle("MoveForward", &ShoppingManager::MoveForward);
  handle("MoveBack", &ShoppingManager::MoveBack);
  handle("stopMovement", &ShoppingManager::stopMovement);
  handle("NextClick", &ShoppingManager::NextClick);
}

// ShoppingItems and GridItems must be filled before this runs, since it draws from the one and
// puts pictures into the other.
void ShoppingManager::on_create() {
  ShopedIndexs = draw_distinct(kListLength, static_cast<int>(ShoppingItems.size()));
  instance() = {PrevSelectedChar, ShopedIndexs};
  for (int position = 0; position < kListLength; ++position) {
    const Object good = ShoppingItems.at(ShopedIndexs[position]);
    good.set_tag(list_tag(position));
    // The Drag also marks the good as wanted: the scene's halos and walk hints look for it.
    good.add<Drag>();
    GridItems.at(position).sprite().set(good.sprite().picture());
    start_pulse(good, 1.1f);
  }
}

void ShoppingManager::on_start() {
  for (int position = 0; position < kListLength; ++position) {
    log(fmt::format("List value {}: {}", position + 1, ShopedIndexs[position]));
  }
}

void ShoppingManager::on_frame() { leave_on_back_key(); }

void ShoppingManager::walk(bool forward) {
  move_legs(true);
  face(forward);
  offer_walk(!forward, true);
  MoveCamera.kill_tweens();  // a second finger turns round: the first walk never arrives
  MoveCamera.move_local_x(forward ? kAisleLength : 0, kWalkingSpeed)
      .by_speed()
      .ease(Ease::Linear)
      .on_complete(this,
                   forward ? &ShoppingManager::dissableNextBtn : &ShoppingManager::dissableBackBtn);
}

// At the far end forward goes off, back comes on and the trolley turns to face back; at the near
// end it is the reverse.
void ShoppingManager::arrive(bool at_far_end) {
  offer_walk(at_far_end, false);
  offer_walk(!at_far_end, true);
  face(!at_far_end);
}

void ShoppingManager::stopMovement() {
  MoveCamera.kill_tweens();
  move_legs(false);
}

// The scene's HaltAtRest takes the running clips of "char-8" as the sign of a walk, and sends
// stopMovement when the rig stands still for three frames while they run.
void ShoppingManager::move_legs(bool moving) const {
  find("char-8").clips().set_enabled(moving);
  Charcters.at(PrevSelectedChar).clips().set_enabled(moving);
}

void ShoppingManager::NextClick() { load_scene(kCheckout); }

void ShopDetection::on_trigger_enter(Object other) {
  zembra::click();
  const std::optional<int> position = list_position(other);
  if (!position) return;

  take(other);
  // The slots must stay the trolley's first children, in list order: a good tagged "Shop3" has
  // position 2 and fills child 2.
  const Object slot = object().child(*position);
  slot.sprite().set(other.sprite().picture());
  slot.activate();
  other.hide();
  find("ShopManager").get<ShoppingManager>().GridItems.at(*position).deactivate();
  ++nextscenecounter;
  find("starParticles").particles().play();
}

void ShopDetection::on_frame() {
  if (nextscenecounter != kListLength) return;
  log("Done");
  WorkDonePt.activate();
  call_after(3, [this] { nextload(); });
  // Without this reset the next frame would find the list complete again and repeat the ending.
  nextscenecounter = 0;
}

void ShopDetection::nextload() {
  NextBt.activate();
  zembra::very_good();
}

}  // namespace gloop
