/*
 * Plays the cooking scenes of the edible slimes, from gathering ingredients to eating the
 * decorated result. Each step waits for its own scene, does the work by touch and leaves by a
 * button, so steps must be called in the order in which the scenes follow one another. A colour
 * chosen while boiling is passed on to the later steps, which compare the ends of picture names
 * with the entry in kCandyLooks. Decorating and biting share one grid of spots over the slime.
 */
#include "routes/support/edible_steps.h"

#include "drive/survey.h"
#include "edible/candy_colors.h"
#include "routes/support/stirring.h"

namespace gloop {
namespace {

void pour_marshmallows_and_oil(Child& child, const char* vessel) {
  child.drag("Marshmallow", vessel);
  child.tap("Scissors");
  child.drag("Oil", vessel);
}

void expect_colour(Child& child, const Thing& thing, int colour) {
  // Waits for the thing to show before reading its picture, so it may be called right after the
  // touch that brings it.
  const std::string& picture = child.wait_to_see(thing).sprite().picture().name();
  EXPECT_TRUE(picture.ends_with(kCandyLooks.at(colour))) << thing.name() << " shows " << picture;
}

// The toppings, sprinkles and the face that are drawn where a bite has eaten the slime beneath
// their middle.
int floating_over_bites() {
  constexpr float kBitten = 0.5f;  // from the middle of a bite
  int floating = 0;
  for (const Object& decoration : find("slime-1").children()) {
    // The biscuit hangs below the slime like the decorations, but is not one of them.
    if (decoration.name() == "Biscuit") continue;
    if (!decoration.active() || !drawn_area(decoration)) continue;
    for (const Object& bite : find("ToppingParent").children()) {
      if ((bite.position() - decoration.position()).xy().length() > kBitten) continue;
      ++floating;
      // One bite near enough is sufficient; stopping here keeps a decoration under two bites from
      // counting twice.
      break;
    }
  }
  return floating;
}

// One of a grid of 30 points all over the slime.
Vec2 spot_on_slime(int number) {
  // Six columns by five rows, counted from the top left. Spot 16 is column 4, row 2, which lies
  // 1.26 right of the slime's middle and level with it. Numbers from 30 on wrap round, so 33 is
  // spot 3 again.
  const Vec2 cell{static_cast<float>(number % 6), static_cast<float>(number / 6 % 5)};
  return find("slime-1").position().xy() + Vec2{cell.x * 0.84f - 2.1f, 1.5f - cell.y * 0.75f};
}

void decorate(Child& child, const char* category, const char* choice, std::vector<int> spots) {
  child.tap(category);
  child.wait(2.6f);  // the list shows itself
  child.scroll_to(choice);
  child.tap(choice);
  // With no spots, as for the faces, tapping the choice is all that is done.
  for (const int spot : spots) {
    child.tap_at(spot_on_slime(spot));
    child.wait(1.2f);
  }
  child.tap("Icon");
}

}  // namespace

void collect_ingredients(Child& child) {
  child.wait_for_scene("0.EadibleCollection");
  for (const std::string name : {"Sugar", "Marshmallows", "Oil", "Colour", "Spread", "Syrup"}) {
    // Checked before each of the six drags, so the way on may not show while an ingredient is
    // still missing.
    EXPECT_FALSE(child.sees("next"));
    child.drag("Table/" + name, "Shelf/" + name);
    EXPECT_EQ(find("Shelf").child(name).sprite().color, kWhite) << name;
  }
  child.wait_to_see("Cook");
  child.wait(1.5f);
  child.tap("next");
}

void bake_marshmallows(Child& child) {
  child.wait_for_scene("MarshmallowOven");
  pour_marshmallows_and_oil(child, "Dish");
  child.tap("Dish");
  child.tap("Dial");
  child.wait_for("next");
  child.wait(1.5f);
  EXPECT_TRUE(child.sees("melted"));
  EXPECT_FALSE(child.sees("marshmallows"));
  child.tap("next");
}

void stir_in_spread(Child& child) {
  child.wait_for_scene("HazelnutSpread");
  child.tap("Nutella");
  for (int scoop = 0; scoop < 3; ++scoop) {
    child.tap("Knife");
    child.wait_to_see("scoop");
    child.drag("Knife", "bowl");
  }
  stir_until_offered(child, "Mixer", {0.6f, 0.3f}, 0.6f, "next");
  EXPECT_FALSE(child.sees("dollop"));
  child.tap("next");
}

void take_biscuits_apart(Child& child) {
  child.wait_for_scene("0.OreaCut");
  child.drag("OreaPack", "Bowl");
  child.tap("Scissors");
  for (int biscuit = 0; biscuit < 3; ++biscuit) {
    child.drag("Biscuit", "Plate");
    // While one biscuit is on the plate the next cannot be taken; it has to come apart first.
    EXPECT_FALSE(child.can_touch("Biscuit"));
    child.tap("Top");
    child.wait_to_see("Hand3");
    child.wait(1);
    child.drag("Top", "Parts");
    child.drag("Knife", "Plate");
    // Looked at before the last half is put away, so even in the third round the way on must still
    // be hidden.
    EXPECT_FALSE(child.sees("next"));
    child.drag("Bottom", "Parts");
  }
  child.tap("next");
}

void fry_marshmallows(Child& child) {
  child.wait_for_scene("MarshmallowPan");
  pour_marshmallows_and_oil(child, "Stove");
  stir_until_offered(child, "Mixer1", {-1.4f, 0.3f}, 0.6f, "next");
  EXPECT_FALSE(child.sees("marshmallows"));
  child.tap("next");
}

void dust_the_board(Child& child) {
  child.wait_for_scene("SugarPack");
  child.tap("Sugar");
  child.wait_for("next");
  EXPECT_TRUE(child.sees("Dusting"));
  child.wait_to_see("slime-1");
  child.tap("next");
}

void boil_candy(Child& child, int colour) {
  child.wait_for_scene("3.Mix");
  child.drag("sugar", "bowl");
  child.drag("Corn", "bowl");
  // The colours are offered only after this first stir, and the second one needs the colour poured
  // in.
  stir_until_offered(child, "Mixer2", {-1.4f, 0.3f}, 0.6f, "Colour0");
  child.tap("Colour" + std::to_string(colour));
  child.drag("ColoBottle", "bowl");
  expect_colour(child, "ColorIn", colour);
  stir_until_offered(child, "Mixer3", {-1.4f, 0.3f}, 0.6f, "next");
  expect_colour(child, "Candy", colour);
  child.tap("next");
}

void roll_and_cut(Child& child, int colour) {
  child.wait_for_scene("3.Bailna");
  expect_colour(child, "Dough", colour);
  child.stir("Bottle", {0, 0}, 1, [&] { return child.sees("cutter"); });
  for (int round = 0; round < 3; ++round) child.tap("cutter");
  child.wait_for("next");
  EXPECT_FALSE(child.sees("Dough"));
  expect_colour(child, "Round", colour);
  child.tap("next");
}

void fill_biscuits(Child& child, int colour) {
  child.wait_for_scene("BiscuitFitting");
  // All three biscuits get their cream before the first top goes on. The piece is looked up afresh
  // for each drag.
  for (const char* piece : {"Cream", "Top"}) {
    for (const char* biscuit : {"Oreo1", "Oreo2", "Oreo3"}) {
      child.wait_for(piece);
      child.drag(find(piece), biscuit);
    }
  }
  expect_colour(child, "Oreo3/cream", colour);
  EXPECT_TRUE(child.sees("Oreo3/top"));
  child.wait_to_see("Platter");
  child.wait(1.5f);
  child.tap("next");
}

void decorate_and_eat(Child& child, int colour) {
  child.wait_for_scene("6.Oreoeat");
  expect_colour(child, "slime-1", colour);
  expect_colour(child, "Biscuit", colour);
  decorate(child, "Faces", "Choice2", {});
  decorate(child, "Sprinkles", "Choice2", {12, 13, 16});
  decorate(child, "Fruits", "Choice0", {2, 25, 17});
  decorate(child, "Candies", "Choice5", {3, 27});
  EXPECT_TRUE(child.sees("Smiley"));
  // Counted before the first bite, to compare with the count after EatAgain: bites may hide
  // decorations but must not cost the slime any for good.
  const int decorations = find("slime-1").child_count();

  child.tap("next");
  child.wait_to_see("EatText");
  child.wait(2);
  for (int bite = 0; bite < 26; ++bite) {
    EXPECT_FALSE(child.can_touch("EatAgain"));
    // Steps of 11 share no factor with the 30 spots, so the 26 bites all land on different ones,
    // spread over the slime: 0, 11, 22, then 3.
    child.tap_at(spot_on_slime(bite * 11));
    child.wait(0.3f);
  }
  EXPECT_EQ(find("ToppingParent").child_count(), 26);
  EXPECT_EQ(floating_over_bites(), 0);
  const auto drawn = [] {
    return std::ranges::count_if(find("slime-1").children(), [](const Object& decoration) {
      return decoration.active() && drawn_area(decoration).has_value();
    });
  };
  // Must be taken before EatAgain is tapped, while the bites still hide what they took.
  const auto drawn_while_bitten = drawn();
  child.tap("EatAgain");
  child.wait(1);
  EXPECT_EQ(find("ToppingParent").child_count(), 0);
  EXPECT_EQ(find("slime-1").child_count(), decorations);
  EXPECT_GT(drawn(), drawn_while_bitten);  // what the bites took is back
  child.tap("Next1");
  child.wait_for_scene("1.Selection");
}

}  // namespace gloop
