/*
 * Plays the cosmetic activity from the choice in the hub until the hub is back. The table of slots
 * supplies the tags to drag and the colours that name each knife and tool. Tracing the circle must
 * come before the rounds, since it ends by waiting for the kit button.
 */
#include "routes/support/cosmetic.h"

#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/stirring.h"
#include "slime_recipes/cosmetic/slots.h"

namespace gloop {
namespace {

constexpr Vec2 kBowl{0.45f, 0.15f};

void put_in(Child& child, const std::string& kind, const char* item) {
  // The button is tapped only while the item is out of reach, so an item already laid out is
  // dragged straight away.
  if (!child.can_touch(item)) child.tap(kind + " button");
  child.drag(item, kBowl);
}

void add_lipstick(Child& child, const CosmeticSlot& slot) {
  put_in(child, "lipstick", slot.lipstick.tag);
  child.tap(std::string(slot.colour) + " knife");
}

void add_polish(Child& child, const CosmeticSlot& slot) {
  put_in(child, "polish", slot.polish.tag);
}

void add_kit(Child& child, const CosmeticSlot& slot) {
  put_in(child, "kit", slot.kit.tag);
  child.grab(std::string(slot.colour) + " tool");
  const double began = game_time();
  // Rubbing ends when nothing with the kit's tag is found any more, which must take less than 6 of
  // game time.
  child.rub(Rect::around(slot.kit.lands_at, {1.4f, 1.4f}), [&] { return !find(slot.kit.tag); });
  EXPECT_LT(game_time() - began, 6);
  child.release();
}

}  // namespace

void trace_pearl_heart(Child& child) {
  child.wait_for_scene("CosmeticSlime");
  child.wait(1);
  child.press(kBowl + Vec2{1.2f, 0});
  child.circle(kBowl, 1.2f, [&] { return child.sees("popUp"); });
  child.release();
  child.wait_for("kit button");
}

void make_cosmetic_slime(Child& child) {
  choose_activity(child, 12);
  do_shopping(child);
  mix_base_slime(child);
  trace_pearl_heart(child);
  child.wait_until("the card has gone", [&] { return !child.sees("popUp"); });

  for (int round = 0; round < 4; ++round) {
    EXPECT_FALSE(child.sees("HandCosmetic"));
    // Each kind meets every slot once, in an order of its own: round 0 takes lipstick 1, polish 2
    // and kit 3, round 3 takes lipstick 0, polish 1 and kit 0.
    add_lipstick(child, kCosmeticSlots[(round + 1) % 4]);
    add_polish(child, kCosmeticSlots[(round + 2) % 4]);
    add_kit(child, kCosmeticSlots[3 - round]);
  }

  stir_until_gone(child, "HandCosmetic", {0.6f, 1}, 0.6f);
  EXPECT_TRUE(child.sees("Fani"));
  EXPECT_FALSE(child.sees("Slices"));
  child.tap("next");
  child.wait_for_scene("ActivitySelection");
}

}  // namespace gloop
