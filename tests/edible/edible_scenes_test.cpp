// What the routes through the edible chains do not meet.

#include "edible/biscuit_cutting/biscuit_cutting.h"
#include "edible/eating/eat_script5.h"
#include "edible/hazelnut/spread.h"
#include "routes/support/child.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// The target {4, -3} lies beyond the spoon's reach, so the spoon stops at its limit. With spoon
// and finger both at rest, the stir has to stand still too.
TEST(EdibleStir, GoesOnOnlyWhileTheToolMovesWithinItsLimits) {
  Child child(Trial{"3.Mix", {{"Eadblecolor", 4}}});
  child.drag("sugar", "bowl");
  child.drag("Corn", "bowl");
  EXPECT_EQ(game().Eadblecolor, 0);

  const Object spoon = child.grab("Mixer2");
  const Object mix = find("mix-1");
  child.move_to({-1.4f, 0.3f});
  child.move_to({4, -3});
  EXPECT_EQ(spoon.position().xy(), (Vec2{-0.44f, -0.72f}));
  EXPECT_FALSE(child.sees("sugar heap"));
  EXPECT_TRUE(find("ColorIn")) << "it belongs to the second stir";

  // Progress and angle are read two frames after the last move and compared six seconds later.
  // Progress must also be above zero, or a stir that never began would pass.
  child.wait_frames(2);
  const float progress = mix.clips().progress();
  const float angle = mix.angle();
  child.wait(6);
  EXPECT_GT(progress, 0);
  EXPECT_EQ(mix.clips().progress(), progress);
  EXPECT_EQ(mix.angle(), angle);
  EXPECT_NEAR(find("Bar").clips().progress(), progress, 0.01f);
  EXPECT_FALSE(find("MixingSound").audio().playing());

  child.release();
  child.wait_frames(2);
  EXPECT_FLOAT_EQ(spoon.position().x, 2.5f);
}

TEST(EdibleDrops, APieceInTheWrongPlaceGoesBack) {
  const struct {
    const char *scene, *piece, *wrong_place;
  } cases[] = {{"0.EadibleCollection", "Table/Oil", "Shelf/Marshmallows"},
               {"BiscuitFitting", "Cream", "Oreo3"},
               {"0.OreaCut", "OreaPack", "Plate"}};
  for (const auto& [scene, name, wrong_place] : cases) {
    Child child(Trial{scene});
    child.wait(3);
    const Object piece = child.wait_for(name);
    // Home is read after the three-second wait, so a piece that was still moving into place by
    // then would fail the comparison below.
    const Vec3 home = piece.position();
    child.drag(piece, wrong_place);
    child.wait(1);
    ASSERT_TRUE(piece) << scene;
    EXPECT_LT((piece.position() - home).length(), 0.001f) << scene;
  }
}

TEST(EdibleDrops, APieceSnatchedAtTheEdgeOfTheViewEndsUpOnItsTray) {
  Child child(Trial{"BiscuitFitting"});
  const Object cream = find("Cream");
  // The local position is kept because the cream is still travelling when it is caught: its world
  // position changes on the way, its place on the tray does not.
  const Vec3 hollow = cream.local_position();
  child.wait_until("it shows", [&] { return cream.position().x < 5.2f; });
  child.down(0, {4.7f, hollow.y});
  child.wait(2);
  child.up(0);
  child.wait(1);
  EXPECT_LT((cream.local_position() - hollow).length(), 0.001f);
}

TEST(BiscuitCutting, AWholeBiscuitLetGoAwayFromThePlateLiesBackInItsPlace) {
  Child child(Trial{"0.OreaCut"});
  child.drag("OreaPack", "Bowl");
  child.tap("Scissors");
  child.wait_for("Biscuit");
  // The marker is held by a handle, not searched for by name, because a search passes over
  // inactive objects and the marker has to be asked about while it is switched off.
  const Object marker = find_component<OreoPlace>().Oreo;
  for (const Object& biscuit : Thing("Biscuit").matches()) {
    const Vec3 home = biscuit.position();
    const int order = biscuit.sprite().order;
    child.grab(biscuit);
    child.move_to({0, 2});
    EXPECT_GT(biscuit.sprite().order, order) << "it is drawn over the others while held";
    EXPECT_TRUE(marker.active()) << "the plate shows where it goes";
    child.release();
    child.wait_frames(2);
    EXPECT_EQ(biscuit.position(), home);
    EXPECT_EQ(biscuit.sprite().order, order);
    EXPECT_FALSE(marker.active());
  }
}

TEST(Rolling, EagerTapsStampOnlyWhereTheCutterRests) {
  Child child(Trial{"3.Bailna"});
  child.stir("Bottle", {0, 0}, 1, [&] { return child.sees("cutter"); });
  // The cap of 200 taps keeps the test from running on if the next button never shows. A tap comes
  // every three frames, whether or not the cutter is at rest.
  for (int tap = 0; tap < 200 && !child.sees("next"); ++tap) {
    if (child.sees("cutter")) child.tap_at("cutter");
    child.wait_frames(3);
  }
  std::vector<Vec2> rounds;
  for (const Object& round : Thing("Round").matches()) rounds.push_back(round.position().xy());
  const Vec2 expected[] = {{-0.88f, 0.42f}, {0.8f, 0.42f}, {-0.08f, -0.79f}};
  ASSERT_EQ(rounds.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_LT((rounds[i] - expected[i]).length(), 0.01f) << i;
}

TEST(Eating, SprinklesStayOnTheSlimeWhereverItIsTapped) {
  Child child(Trial{"6.Oreoeat"});
  const Object slime = find("slime-1");
  child.tap_at(slime);
  EXPECT_FALSE(find("Topping copy")) << "the menu is open";

  // send reaches the handler by its name, so the choice is made without tapping through the open
  // menu.
  find("ToppingNuetella").send("SprinklesMethod", 3);
  for (const float x : {-2.45f, 0.0f, 2.45f}) {
    child.tap_at(slime.position().xy() + Vec2{x, 0});
    child.wait(2.5f);
  }
  const std::vector<Object> sprinkles = Thing("Sprinkle copy").matches();
  // Each of the three taps has to add as many sprinkles as SpPrefab has entries.
  EXPECT_EQ(sprinkles.size(), 3 * slime.get<EatScript5>().SpPrefab.size());
  for (const Object& sprinkle : sprinkles) {
    EXPECT_LT(std::abs(sprinkle.local_position().y), 1.3f);
    EXPECT_NE(sprinkle.sprite().picture().name().find("hearts"), std::string::npos);
  }

  find("ToppingNuetella").send("Next");
  child.wait(2.1f);
  for (const Object& sprinkle : sprinkles) EXPECT_FALSE(sprinkle.has<BoxCollider>());
}

TEST(Eating, OnlyWhatIsBuriedIsLeftUndrawn) {
  Child child(Trial{"6.Oreoeat"});
  const auto tap = [&](Vec2 at, int times) {
    for (int i = 0; i < times; ++i) child.tap_at(at);
    child.wait(2.5f);
  };
  find("ToppingNuetella").send("FruitsMethod", 0);
  tap({-2, 0}, 1);
  tap({-1.5f, 0}, 10);
  // Eleven taps were made, yet only three copies are still found, since those buried under later
  // ones drop out of the search.
  EXPECT_EQ(Thing("Topping copy").matches().size(), 3u);

  find("ToppingNuetella").send("SprinklesMethod", 0);
  tap({-2, 0}, 30);
  EXPECT_EQ(Thing("Topping copy").matches().size(), 3u) << "sprinkles hide no topping";

  // Each bite goes on cutting the slime, but only the crumbs of the last one in a place are drawn.
  find("ToppingNuetella").send("Next");
  tap({-1.5f, 0}, 10);
  tap({1, 0}, 1);
  const std::vector<Object> bites = find("ToppingParent").children();
  // Ten bites in one place and one in another make eleven children. All of them keep their masks,
  // which do the cutting, while only two sprites stay enabled, one for each place.
  ASSERT_EQ(bites.size(), 11u);
  EXPECT_EQ(
      std::ranges::count_if(bites, [](const Object& bite) { return bite.sprite().enabled(); }), 2);
  EXPECT_TRUE(std::ranges::all_of(bites, [](const Object& bite) {
    return bite.get<SpriteMask>().enabled() && bite.child("through").get<SpriteMask>().enabled();
  }));
}

// The button must be out of reach before each of the 26 taps and within reach after the last. The
// second helping shows that the count starts again and that nothing is left over from the first.
TEST(Eating, EatAgainComesBackWithEveryHelping) {
  Child child(Trial{"6.Oreoeat"});
  find("ToppingNuetella").send("Next");
  for (int helping = 0; helping < 2; ++helping) {
    for (int bite = 0; bite < 26; ++bite) {
      EXPECT_FALSE(child.can_touch("EatAgain"));
      child.tap_at("slime-1");
    }
    child.tap("EatAgain");
    child.wait(1);
    EXPECT_EQ(find("ToppingParent").child_count(), 0);
  }
}

// A finger that has held the knife since an earlier scoop, and slides off it as others land on it,
// lets two presses through before the knife's button goes off. The one too many takes nothing.
TEST(HazelnutSpread, APressAfterTheLastScoopIsTakenDoesNothing) {
  Child child(Trial{"HazelnutSpread"});
  const auto& jar = find_component<NutellaScene>();
  // Worked out anew at each call, because the knife moves during the test and fingers are given in
  // view coordinates.
  const auto knife_point = [] { return camera().to_view(find("Knife").position()).xy(); };
  child.tap("Nutella");
  child.tap("Knife");
  child.wait_to_see("scoop");
  child.drag("Knife", "bowl");
  child.wait_to_see("hand1");

  // One finger rests on the knife from its second press on, while another takes it to the bowl.
  child.down(0, knife_point());
  child.wait_to_see("scoop");
  const Vec2 from = knife_point() + Vec2{0.3f, 0};
  const Vec2 bowl = camera().to_view(find("bowl").position()).xy();
  child.down(1, from);
  child.wait(0.2f);
  // The finger goes in small steps with two frames after each, which gives the knife time to
  // follow it.
  for (float part = 0.1f; part <= 1; part += 0.1f) {
    child.move(1, from + (bowl - from) * part);
    child.wait_frames(2);
  }
  child.up(1);
  // The knife comes back under the resting finger, which then slides away just as a second finger
  // lands, so that a third finger lands before the second one's press has gone through.
  child.wait_to_see("hand1");
  child.move(0, knife_point());
  child.wait(0.2f);
  child.move(0, {-3, -2.5f});
  child.wait_frames(1);
  // Finger 1 lands one frame after finger 0 has slid off, and finger 2 three frames later, so the
  // second press comes while the first is still going through.
  child.down(1, knife_point());
  child.wait_frames(3);
  child.down(2, knife_point());
  child.wait(1);
  child.up(1);
  child.up(2);
  child.up(0);
  // Equality matters here: one press too many that still counted would take A past kScoops.
  EXPECT_EQ(jar.A, kScoops);

  child.drag("Knife", "bowl");
  child.wait_for("Mixer");
  EXPECT_EQ(jar.A, kScoops);
}

}  // namespace
}  // namespace gloop
