/*
 * Makes a pop-it from start to finish: the base slime is shared out into bowls, coloured, kneaded,
 * filled into bags, piped into the mould, given a face and played with. Each helper waits for its
 * scene or follows on within the one before, and those that end a scene tap next. Besides what the
 * child sees, the helpers read counters and flags of the game's own components. The chosen face is
 * the one value handed from stage to stage, and it has to show again in the play scene.
 */
#include "slime_recipes/popit/popit.h"
#include "engine/physics/soft_body.h"
#include "routes/support/menus.h"
#include "routes/support/mixing.h"
#include "shell/game_manager.h"
#include "shell/music.h"
#include "slime_recipes/popit/piping.h"
#include "slime_recipes/popit/pop_colors.h"
#include "slime_recipes/popit/pop_final.h"

namespace gloop {
namespace {

std::string bowl(int number) { return "bowl" + std::to_string(number); }

void share_out_and_colour(Child& child) {
  child.wait_for_scene("PopSlime");
  child.wait(2);
  for (int number = 0; number < kPopBowls; ++number) {
    child.drag("SlimePot", bowl(number));
    // A follows the bowl just filled: 0 after the first bowl, and one less than kPopBowls after
    // the last.
    EXPECT_EQ(find_component<PopColors>().A, number);
  }
  child.wait_for("Blue");
  child.carefully([&] { child.drag("Red", "bowl3"); });
  EXPECT_FALSE(find_component<PopColors>().C) << "red went into the blue bowl";
  // The colours go in out of bowl order, so each has to be matched to its own bowl and not to its
  // turn. The hand must stay hidden until all of them are in.
  for (const int number : {2, 0, 3, 1}) {
    EXPECT_FALSE(child.sees("HandSlime"));
    child.drag(kPopColours.at(number).name, bowl(number));
    child.wait(2);
  }
}

void knead(Child& child) {
  child.hold("HandSlime", 1);
  child.wait(0.1f);
  // Read shortly after the hand is let go and compared for exact equality one wait later, so even
  // a slight drift of the clip fails.
  const float progress = find("RedAni").clips().progress();
  EXPECT_GT(progress, 0);
  child.wait(1);
  EXPECT_EQ(find("RedAni").clips().progress(), progress) << "a hand that was let go kneads on";
  EXPECT_FALSE(find("MixSound").audio().playing());
  EXPECT_NEAR(camera().zoom, 1.07f, 1e-4f);

  for (const int number : {3, 2, 1, 0}) {
    EXPECT_FALSE(child.can_touch("next"));
    // Stirs a little to the right of the bowl's own place; a bowl is finished when its collider
    // has been switched off. Until the last one is, next stays out of reach.
    child.stir("HandSlime", {kPopColours.at(number).bowl_x + 0.4f, 0.4f}, 0.2f,
               [&] { return !find("bowl", number).collider().enabled(); });
  }
  child.tap("next");
}

void fill_bags(Child& child) {
  child.wait_for_scene("PopPiping");
  for (int number = 0; number < kPopBowls; ++number) {
    child.drag("SlimeBowl" + std::to_string(number), "PourPlace");
    child.wait(3.6f);
    EXPECT_FLOAT_EQ(find("MaskNew", number).local_position().y, 2.45f);
  }
  child.tap("plastic-rubber");
  // Takes two taps: after the first, next is still locked, and only the second brings B to 2.
  child.tap_once("PipeIn");
  child.wait(1.2f);
  EXPECT_FALSE(child.can_touch("next"));
  child.tap("PipeIn");
  child.wait_for("next");
  EXPECT_EQ(find_component<PipingFill>().B, 2);
  child.tap("next");
}

void pipe_rows(Child& child) {
  child.wait_for_scene("PopMould");
  child.wait(2);
  child.hold("Bag", 2);
  child.wait(0.1f);
  if (!child.clumsy()) {  // a resting thumb pipes too
    const Vec3 place = find("Bag").position();
    const float cutoff = find("CreamMask").get<SpriteMask>().cutoff;
    // Holding the bag for 2 lowers the cutoff by about 0.12 from its fresh value. After the
    // release neither the cutoff nor the bag's place may change any more.
    EXPECT_NEAR(cutoff, PopFinal::kFreshCutoff - 0.12f, 0.005f);
    child.wait(1);
    EXPECT_EQ(find("Bag").position(), place);
    EXPECT_EQ(find("CreamMask").get<SpriteMask>().cutoff, cutoff);
  }
  // Pressing beside the bag pipes as well, and the press goes on until the faces come up for
  // choice.
  child.press({2, -1});
  child.wait_for("Choice0");
  child.release();
  EXPECT_FALSE(find("CreamSound").audio().playing());
  EXPECT_FALSE(child.can_touch("next"));
}

void choose_face(Child& child, int face) {
  // Another face is tried first, so that the later tap has to replace it.
  child.tap("Choice0");
  child.wait(0.3f);
  child.tap("Choice" + std::to_string(face));
  child.wait(1.5f);
  EXPECT_EQ(find("PopIt").scale(), (Vec3{1, 1, 1}));
  child.tap("next");
}

void play_with_popit(Child& child, int face) {
  child.wait_for_scene("PopPlay");
  child.wait(3);
  EXPECT_FLOAT_EQ(music().volume, 0.1f);
  const Object first = find("PopIt");
  EXPECT_EQ(find("JelloEye").sprite().picture(), popit_faces().at(face));

  child.wait_to_see("Coach");  // although the pop-it never lies quite still
  child.grab(first);
  child.move_to({-3.8f, 0});
  child.move_to("Hoop");
  // The handle turns false once its object is gone. What can be played with afterwards is a new
  // object, "PopIt copy", which has to wear the same face.
  child.wait_until("the hoop has taken the pop-it", [&] { return !first; });
  child.release();
  child.wait(3);
  EXPECT_TRUE(child.can_touch("PopIt copy"));
  EXPECT_EQ(find("JelloEye").sprite().picture(), popit_faces().at(face));

  child.tap_once("end replay");
  child.wait_for("PopIt");
  child.tap_once("home");
  child.wait_for_scene("1.Selection");
}

ROUTE(PopIt) {
  choose_activity(child, 20);
  mix_base_slime(child);
  share_out_and_colour(child);
  knead(child);
  fill_bags(child);
  pipe_rows(child);
  choose_face(child, 2);
  play_with_popit(child, 2);
}

}  // namespace
}  // namespace gloop
