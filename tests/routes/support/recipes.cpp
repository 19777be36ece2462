/*
 * Plays three slime recipes from the menus to the activity hub. Each opens with
 * shop_mix_and_stir(), which picks the activity, shops, mixes the base slime and stirs in the
 * recipe's own scene. Two go on to toppings, and the Halloween slime has eyes stamped on it as
 * well.
 */
#include "routes/support/recipes.h"

#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "routes/support/stirring.h"

namespace gloop {
namespace {

void shop_mix_and_stir(Child& child, int activity, const std::string& scene) {
  choose_activity(child, activity);
  do_shopping(child);
  mix_base_slime(child);

  child.wait_for_scene(scene);
  child.wait_for("SpoonA");
  child.wait(2.5f);
  EXPECT_TRUE(child.sees("Coach"));
  stir_until_gone(child, "SpoonA", {-2.9f, 0}, 0.7f);
  EXPECT_TRUE(child.sees("Mix"));
  EXPECT_FALSE(child.sees("Layer"));
  child.tap("next");
}

void add_toppings(Child& child) {
  child.wait(3.2f);  // the shelf shows what it holds
  EXPECT_FALSE(child.can_touch("mix-6"));
  float x = -3;
  for (const char* choice : {"Choice7", "Choice5", "Choice2"}) {
    child.scroll_to(choice);
    child.tap_once(choice);
    for (const float y : {0.4f, -0.5f}) {
      // x moves on before each tap, so the six taps run from -2.64 to -0.84 and no two toppings
      // share a place.
      child.tap_at({x += 0.36f, y});
      child.wait(0.3f);
    }
  }
  // Three choices of two taps each make six; a wrong count returns here, before child(5) is read.
  ASSERT_EQ(find("mix-6").child_count(), 6);
  EXPECT_EQ(find("mix-6").child(5).sprite().order, 9);
  child.tap("next");
}

void stamp_eyes(Child& child) {
  child.wait(1);
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 36 degrees go once round an ellipse centred on (-1.8, 0).
    const Vec2 round = direction(static_cast<float>(36 * i));
    child.tap_at({-1.8f + 1.5f * round.x, 0.75f * round.y});
    child.wait(0.4f);
  }
  EXPECT_EQ(find("Dots").child_count(), 10);
  child.tap("next1");
}

}  // namespace

void make_halloween_slime(Child& child) {
  shop_mix_and_stir(child, 2, "HallowenSlime");
  child.wait_for_scene("HalloweenToppings");
  add_toppings(child);
  stamp_eyes(child);
  child.wait_for_scene("ActivitySelection");
}

void make_mermaid_slime(Child& child) {
  shop_mix_and_stir(child, 7, "MermaidSlime");
  child.wait_for_scene("MermaidToppings");
  add_toppings(child);
  child.wait_for_scene("ActivitySelection");
}

void make_chocolate_slime(Child& child) {
  shop_mix_and_stir(child, 8, "ChoclateSline");
  child.wait_for_scene("ActivitySelection");
}

}  // namespace gloop
