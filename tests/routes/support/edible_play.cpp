/*
 * Drives the plays of three edible slimes through one shared chooser. Each kind of play has a
 * helper that first goes through choose, so the plays can follow one another in whatever order a
 * scene wants. The scene functions add what differs between slimes: whether a hit splashes, the
 * name of the strand, and for the candy slime the colour held by the game manager.
 */
#include "routes/support/edible_play.h"

#include <algorithm>
#include <limits>

#include "drive/survey.h"
#include "edible/candy_colors.h"
#include "engine/draw/line.h"
#include "routes/support/slime_play.h"
#include "routes/support/slime_pull.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

bool is_within(const Object& object, const Object& ancestor) {
  // The walk starts at the object itself, so the chooser counts as being within the chooser.
  for (Object up = object; up; up = up.parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

// Under the open chooser only the room shows: all else that is drawn in view is the chooser's own,
// the corner home button, or lies under a picture of the room that covers the view.
void expect_only_the_room_under_the_chooser() {
  const Object chooser = find("Chooser");
  const Sprite room = find("bg").sprite().picture();
  const auto is_room = [&](const Object& object) {
    const SpriteRenderer* picture = object.try_get<SpriteRenderer>();
    return picture != nullptr && picture->running() && picture->picture() == room &&
           drawn_area(object) == kView;
  };
  // The highest order among the room's pictures that fill the view. If there is none, cover stays
  // at the lowest int and everything left to check fails.
  int cover = std::numeric_limits<int>::min();
  for (const Object& object : active_objects()) {
    if (is_room(object)) cover = std::max(cover, object.sprite().order);
  }
  for (const Object& object : active_objects()) {
    const Drawable* drawable = object.try_get<Drawable>();
    // What has no drawn area cannot show beside the chooser, so its order does not matter.
    if (drawable == nullptr || !drawable->running() || !drawn_area(object)) continue;
    if (is_room(object) || is_within(object, chooser) || path_of(object) == "Overlay/home")
      continue;
    EXPECT_LT(drawable->order, cover)
        << path_of(object) << " shows beside the chooser in " << scene_name();
  }
}

void choose(Child& child, const std::string& play) {
  // A chooser that is already open is used as it is; the room is checked only when the menu button
  // has opened it.
  if (!child.sees("Chooser")) {
    child.tap("menu");
    child.wait(0.5f);
    expect_only_the_room_under_the_chooser();
  }
  child.wait(0.5f);
  child.tap("Choose " + play);
  // The play being there is not enough: the chooser must have gone too, or the next touches could
  // meet it.
  child.wait_until("the play shows", [&] { return find(play) && !find("Chooser"); });
  child.wait(0.3f);
}

const std::string& picture_of(const char* name) { return find(name).sprite().picture().name(); }

void hit(Child& child, bool splashes) {
  choose(child, "Hit");
  dip_and_lift(child, "Racket");
  // Slime picked up by the racket shows either as a Layer or in the racket's own picture, and
  // either will do. The Layer must be gone once the strand has snapped.
  EXPECT_TRUE(child.sees("Layer") || picture_of("Racket").find("slimed") != std::string::npos);
  snap_strand(child);
  EXPECT_EQ(child.sees("Splash copy"), splashes);
  EXPECT_FALSE(child.sees("Layer"));
}

void pull(Child& child, const std::string& strand) {
  choose(child, "Pull");
  pull_up(child, "Candy stick", strand);
  child.release();
  child.wait(1);
}

void poke(Child& child) {
  choose(child, "Poke");
  for (const Vec2 point : {Vec2{-1.6f, -0.6f}, {0.2f, -1.6f}, {1.7f, -0.7f}}) {
    child.tap_at(point);
    child.wait(0.4f);
  }
  EXPECT_GE(find("Color").child_count(), 3);
}

}  // namespace

void play_oven_slime(Child& child) {
  child.wait_for_scene("4.Playing");
  hit(child, true);
  choose(child, "Prints");
  for (const float x : {-1.2f, 1.2f}) {
    child.wait_for("Flav");
    child.tap_at({x, -0.9f});
    child.wait(0.7f);
    EXPECT_TRUE(child.sees("Print copy"));
  }
  pull(child, "SlimeLong");
  poke(child);
  child.tap("next");
}

void play_sugar_slime(Child& child) {
  child.wait_for_scene("3.Playing");
  hit(child, false);
  choose(child, "Draw");
  // Held by reference, so that the condition below sees the points grow as the finger circles.
  const std::vector<Vec3>& line = find("Line").get<LineRenderer>().points;
  // The press lands on the circle itself, 0.9 to the right of its middle. Drawing goes on past 50
  // points, and letting go must leave one at most.
  child.press({0.9f, -0.7f});
  child.circle({0, -0.7f}, 0.9f, [&] { return line.size() > 50; });
  child.wait(0.5f);
  child.release();
  EXPECT_LE(line.size(), 1u);
  pull(child, "SlimeLong");
  poke(child);
  child.tap("next");
}

void play_candy_slime(Child& child) {
  child.wait_for_scene("5.OreoPlaying");
  const auto expect_colour = [](const char* name) {
    EXPECT_TRUE(picture_of(name).ends_with(kCandyLooks.at(game().Eadblecolor))) << name;
  };
  pull(child, "SlimeLong1");
  expect_colour("SlimeLong1");
  EXPECT_EQ(find("SlimeLong1").scale().y, 0) << "it flops back";
  EXPECT_FALSE(find("HandUpadate").clips().enabled()) << "and is ready to flop again";

  choose(child, "Two hands");
  pull_hands(child, 3.8f);
  expect_colour("MBMix1");
  EXPECT_GT(find("InnerBar").sprite().fill, 0.2f);

  poke(child);
  expect_colour("Dent copy");
  hit(child, true);
  expect_colour("Racket");
  // The splash's alpha is set to 1 before comparing, so only its tint is judged, however far it
  // has faded.
  EXPECT_EQ(find("Splash copy").sprite().color.with_alpha(1), kCandyTints.at(game().Eadblecolor));
  child.tap("next");
}

}  // namespace gloop
